// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: colour scheme, button colour, the five board colours,
// the hexagon border width and the font of the board and the clue page.
//
// The player picks a colour in the picker, then clicks a swatch to give it
// that colour; the font size and the border width are shown as values in
// spin boxes, and also step with left (up) and right (down) clicks on the
// sample letter and in the border group; the button colour steps with right
// (lighter) and left (darker) clicks on "+-". Choosing a scheme in the list
// previews it in this window; it leaves the board's own colours alone.
// Nothing reaches the board until "Apply changes", which copies the
// window's values into the settings and has the main window re-apply its
// appearance. The window is made once, hidden when closed, and filled from
// the settings each time it is shown.
//
// From the keyboard every control is in the Tab order, named for
// assistive technology by what it sets: the colour boxes and shades (arrow
// keys, Space), red, green and blue (sliders and spin boxes), the five
// swatches (Space or Enter gives the picked colour, the arrows go from one
// to the next), the font list, the font size and the border width (the
// arrows, + and -), the scheme list, the button colour (Space darker,
// Shift+F10 or + lighter, - darker) and the two buttons. Alt+R, Alt+G and
// Alt+B go to the red, green and blue values, Alt+Z to the font size,
// Alt+W to the border width and Alt+S to the scheme list.

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Colour.h"
#include "settings/ColourScheme.h"
#include "settings/Config.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace qv {

class BoxControl;
class ColPik;
class ShapeControl;
class StepSpinBox;
class Swatch;

// What the options window reads and changes; it outlives the window.
struct OptionsBinding {
  Settings& settings;    // SchemeName, the board colours, BorderWidth, FontName, FontSize
  SchemeTable& colours;  // the scheme colour table
  int& hexShrink;        // the board drawing's shrink percentage
  std::string schemeListFile;
  std::string productName;
  Colour textColour;     // the windows' text colour
  // Presses the main window's re-apply command.
  std::function<void()> reapply;
};

class Form2 : public QDialog {
  Q_OBJECT

 public:
  Form2(OptionsBinding binding, QWidget* parent = nullptr);

  // The font list: every screen font, as the system lists them.
  void FillFontList(const QStringList& families);
  // The scheme list: cleared, then given these short names.
  void FillSchemeList(const std::vector<std::string>& names);

  // The colour the picker last reported; black until it reports one.
  Colour SelectedColour() const { return selected_; }

  // The name shown beside a swatch (1 border, 2 given letters, 3 grid,
  // 4 the player's letters, 5 fill), with a note where the board will
  // draw its colour darker or lighter to read on the fill.
  QString SwatchName(int number) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  QGroupBox* BuildColours();
  QGroupBox* BuildFonts();
  QGroupBox* BuildBorder();
  QGroupBox* BuildScheme();
  void SetTabOrder();
  void FillFromSettings();
  void PaintGroups(const QString& schemeCaption);
  void PaintOptions();
  Colour PreviewScheme(const std::string& name);
  void SetSwatch(int index, Colour colour);
  void SwatchClicked(int index, int button);
  void ShowSwatchNotes();
  void FontClicked(QListWidgetItem* item);
  void SetSampleSize(int points);
  void FontSizeStepped(int button);
  void SetBorderWidth(int width);
  void BorderStepped(int button);
  void ButtonColourStepped(int button);
  void SchemeChosen();
  void Apply();

  OptionsBinding b_;
  Colour selected_ = 0;
  // Swatch colours by label number: 1 border, 2 fixed letters, 3 grid,
  // 4 the player's letters, 5 hexagon fill (index 0 unused).
  std::array<Colour, 6> swatch_{};

  QGroupBox* Frame1 = nullptr;
  QGroupBox* frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame5 = nullptr;
  QListWidget* List2 = nullptr;
  QLabel* Label7 = nullptr;
  StepSpinBox* spnFontSize = nullptr;
  StepSpinBox* spnBorderWidth = nullptr;
  ShapeControl* Line1 = nullptr;
  std::array<Swatch*, 6> swatches_{};   // Label1 .. Label5 by number
  std::array<QLabel*, 6> swatchNames_{};  // Name1 .. Name5
  ColPik* ColPik1 = nullptr;
  QComboBox* Combo1 = nullptr;
  BoxControl* cmdadjust4 = nullptr;
  BoxControl* Command1 = nullptr;
  BoxControl* Command2 = nullptr;
};

}  // namespace qv
