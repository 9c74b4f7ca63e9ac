// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window: its controls and its menus.
#include "ui/Form1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/ScreenUnits.h"
#include "settings/gui/Form2.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ShownChildren.h"
#include "ui/ButtonIcons.h"
#include "ui/FNDialog.h"
#include "ui/Form1Printing.h"
#include "ui/FitLabel.h"
#include "ui/MainLayout.h"

namespace qv {

// Creates the main window's controls, places them from one computed layout and connects them to
// the commands. BuildWindow makes the client widget first, as the controls are its children or sit
// in containers inside it, then the controls, then the mouse connections, and last calls the steps
// that wire the canvases and build menus, shortcuts and accessibility. BuildMenus connects many of
// its entries to the same commands as the buttons, so a command behaves alike from either. The raw
// pointers stay valid through Qt's parent ownership, and LoadEvent needs this done before it
// places the lists or sets fonts.
void Form1::BuildWindow() {
  setWindowTitle(QStringLiteral("  Quilvane"));
  // The design is converted with the screen's twips per pixel, so the rectangles in place are
  // already pixels.
  const MainDesign design(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY());
  const MainLayout place = design.At(design.DesignClient());
  auto* client = new QWidget(this);
  client->setObjectName("Form1Client");
  // The buttons kept beyond its right edge are no controls of the player's.
  ExposeShownChildrenOnly(client, QAccessible::Client);
  client->setMinimumSize(design.MinimumClient());
  client->resize(design.DesignClient());
  setCentralWidget(client);

  // Created in the order the player meets them: the top row left to
  // right, the board, the clue panel, the bottom row.
  auto button = [&](const char* name, QRect at, ButtonGlyph glyph, const char* tip) {
    auto* b = new BoxControl(client);
    b->setObjectName(name);
    b->setGeometry(at);
    // The glyph is 6 pixels smaller than the button's height, so a button 30 high gets an icon of
    // 24. The geometry must be set first, as height() is read here.
    b->SetPicture(ButtonIcon(glyph, b->height() - 6, devicePixelRatioF()));
    b->SetToolTipText(QString::fromUtf8(tip));
    return b;
  };
  // File names and status texts lose their middle when too long, numbers
  // get a smaller font; none is cut off.
  using Fit = FitLabel::Fit;
  auto label = [&](const char* name, QRect at, Fit fit) {
    auto* l = new FitLabel(fit, client);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setIndent(4);
    return l;
  };

  cmdload = button("cmdload", place.cmdload, ButtonGlyph::OpenPuzzleFile, "Load a puzzle file");
  // The position label is wide enough for "p# 10000000 of 10000000"; the
  // file name beside it gives up the room.
  Label4 = label("Label4", place.Label4, Fit::ElideMiddle);
  Label1 = label("Label1", place.Label1, Fit::Shrink);
  LabelGrade = label("LabelGrade", place.LabelGrade, Fit::Shrink);
  // Replaces the left alignment that the label helper gives.
  LabelGrade->setAlignment(Qt::AlignCenter);
  LabelGrade->setToolTip("The puzzle's difficulty");
  cmdarrow[0] = button("cmdarrow0", place.cmdarrow[0], ButtonGlyph::Previous,
                       "Previous puzzle; rightclick for first");
  cmdarrow[1] = button("cmdarrow1", place.cmdarrow[1], ButtonGlyph::Random, "Random puzzle");
  cmdarrow[2] = button("cmdarrow2", place.cmdarrow[2], ButtonGlyph::Next,
                       "Next puzzle; rightclick for last");
  Label3 = label("Label3", place.Label3, Fit::Shrink);
  Label3->setAlignment(Qt::AlignCenter);
  // The label's text is also the stored size: CreateWithWordsCommand reads the number back from
  // it, so it must hold a plain number from the start.
  Label3->SetFullText("22");
  Label3->SetOwnToolTip("Puzzle size; click to change");
  Label3->setCursor(Qt::PointingHandCursor);
  Label3->SetClickable(true);
  connect(Label3, &FitLabel::clicked, this, &Form1::AdvanceSizeLabel);
  cmdcreate = button("cmdcreate", place.cmdcreate, ButtonGlyph::Create, "Create a new puzzle");

  Picture5 = new QWidget(client);
  Picture5->setObjectName("Picture5");
  Picture5->setGeometry(place.Picture5);
  Picture5->setAutoFillBackground(true);
  // The canvas is a child of Picture5, which clips it to the viewport whatever size the canvas
  // takes.
  Picture1 = new BoardCanvas(Picture5);
  Picture1->setObjectName("Picture1");

  Frame1 = new QGroupBox(QStringLiteral("Clues"), client);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(place.Frame1);
  picouter = new QWidget(Frame1);
  picouter->setObjectName("picouter");
  picouter->setGeometry(place.picouter);
  picouter->setAutoFillBackground(true);
  picinner = new BoardCanvas(picouter);
  picinner->setObjectName("picinner");
  // The page lies inside picouter and is clipped by it, so a page larger than picouter shows only
  // in part.
  picinner->setGeometry(design.CluePage(place.picouter.size()));
  // Clicks and Tab on the clue page do not take the keyboard focus from the control that has it.
  picinner->setFocusPolicy(Qt::NoFocus);
  // The two solution lists get no geometry here; LoadEvent calls PlaceSolutionLists and then hides
  // them.
  List2a = new QListWidget(Frame1);
  List2a->setObjectName("List2a");
  List2b = new QListWidget(Frame1);
  List2b->setObjectName("List2b");

  cmdshowsol = button("cmdshowsol", place.cmdshowsol, ButtonGlyph::ShowSolution, "Show Solution");
  cmdloaddict =
      button("cmdloaddict", place.cmdloaddict, ButtonGlyph::LoadDictionary, "Load a Dictionary file");
  Label2 = label("Label2", place.Label2, Fit::ElideMiddle);
  Statx = label("Statx", place.Statx, Fit::ElideMiddle);
  cmdverify = button("cmdverify", place.cmdverify, ButtonGlyph::Verify, "Verify solution");
  // The indexes are what ZoomCommand receives: 0 zooms out, 1 zooms in, 2 resets. They are made in
  // the order 2, 1, 0, which also sets the default Tab order.
  cmdzoom[2] = button("cmdzoom2", place.cmdzoom[2], ButtonGlyph::ResetZoom, "Reset zoom");
  cmdzoom[1] = button("cmdzoom1", place.cmdzoom[1], ButtonGlyph::ZoomIn, "Zoom in");
  cmdzoom[0] = button("cmdzoom0", place.cmdzoom[0], ButtonGlyph::ZoomOut, "Zoom out");
  cmdundo = button("cmdundo", place.cmdundo, ButtonGlyph::Undo, "Undo user entry, rightclick to reset");

  gf1 = new FNDialog(client);
  gf1->setObjectName("gf1");
  gf1->hide();
  // Over the board viewport's corner.
  LabelGrade->raise();
  // Hidden until ShowGrade has a text for it.
  LabelGrade->hide();

  // Box buttons act on the raw mouse events.
  connect(cmdload, &BoxControl::MouseUp, this, [this](int, int, int, int) { LoadPuzzleFileCommand(); });
  for (int i = 0; i < 3; ++i) {
    // The first signal argument is the mouse button, 2 being the right one. The index i is
    // captured by value, since the loop variable is gone when the click comes.
    connect(cmdarrow[i], &BoxControl::MouseUp, this, [this, i](int b, int, int, int) {
      // A right click on Random asks for a difficulty.
      if (i == 1 && b == 2)
        RandomOfDifficultyMenu();
      else
        StepCommand(i, b);
    });
    connect(cmdzoom[i], &BoxControl::MouseUp, this, [this, i](int, int, int, int) { ZoomCommand(i); });
  }
  connect(cmdcreate, &BoxControl::MouseUp, this, [this](int, int, int, int) { CreatePuzzle(); });
  connect(cmdloaddict, &BoxControl::MouseUp, this, [this](int, int, int, int) {
    LoadDictionaryCommand();
    eventYield_.Now();
  });
  // Show Solution and Verify act on press and again on release, so both signals need their
  // handler.
  connect(cmdshowsol, &BoxControl::MouseDown, this, [this](int, int, int, int) { ShowSolutionPressed(); });
  connect(cmdshowsol, &BoxControl::MouseUp, this, [this](int, int, int, int) { ShowSolutionReleased(); });
  connect(cmdverify, &BoxControl::MouseDown, this, [this](int, int, int, int) { VerifyPressed(); });
  connect(cmdverify, &BoxControl::MouseUp, this, [this](int, int, int, int) { VerifyReleased(); });
  // The button number is passed on because a right click resets instead of undoing one entry.
  connect(cmdundo, &BoxControl::MouseUp, this, [this](int b, int, int, int) { UndoCommand(b); });

  WireBoardCanvas();
  WireCluePage();
  BuildMenus();
  BuildShortcuts();
  BuildHiddenButtons(client);
  BuildAccessibility();
  // The controls follow the client area's size.
  client->installEventFilter(this);
}

// Fills the menu bar with the File and Puzzle menus. The access letters within each menu differ,
// as Qt only moves between entries that share a letter instead of choosing one; a new entry needs
// a letter not yet used in its menu. "Cancel" uses n because the Puzzle and Print menus already
// use C.
void Form1::BuildMenus() {
  // Captions carry their access keys ("&"), shown underlined: Alt and the
  // letter opens a menu, the letter alone chooses in an open menu.
  auto entry = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    // With this as the context object, Qt drops the connection when the window is destroyed.
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  mnumain = menuBar()->addMenu("&File");
  mnumain->setObjectName("mnumain");
  mnuloaddict = entry(mnumain, "mnuloaddict", "Load a &Dictionary", [this] { LoadDictionaryCommand(); });
  mnuloadpuzfile = entry(mnumain, "mnuloadpuzfile", "&Load Puzzle file", [this] { LoadPuzzleFileCommand(); });
  mnumain->addSeparator();
  mnucolsch = entry(mnumain, "mnucolsch", "Edit &Options", [this] { OptionsCommand(); });
  mnusaveopts = entry(mnumain, "mnusaveopts", "&Save Options", [this] { SaveOptionsCommand(); });
  mnumain->addSeparator();
  mnuprint = entry(mnumain, "mnuprint", "&Print Puzzle File", [this] { PrintPuzzleFileCommand(); });
  mnushuffle = entry(mnumain, "mnushuffle", "Shu&ffle Puzzle File", [this] { ShufflePuzzleFileCommand(); });
  mnumain->addSeparator();
  // Five empty, hidden slots for recent files; each passes its index, 0 to 4, to OpenRecentFile.
  // They are made here to hold their place between the separators.
  for (int i = 0; i < 5; ++i) {
    mnuoldfiles[i] = mnumain->addAction(QString());
    mnuoldfiles[i]->setObjectName(QString("mnuoldfiles%1").arg(i));
    mnuoldfiles[i]->setVisible(false);
    connect(mnuoldfiles[i], &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
  }
  // Index 5 is the separator below the recent files, hidden at first so that no second line shows
  // while the slots are empty.
  mnuoldfiles[5] = mnumain->addSeparator();
  mnuoldfiles[5]->setObjectName("mnuoldfiles5");
  mnuoldfiles[5]->setVisible(false);
  mnuhelp = entry(mnumain, "mnuhelp", "&Help", [this] { HelpCommand(); });
  mnuabout = entry(mnumain, "mnuabout", "&About", [this] { AboutCommand(); });
  cmdexitx = entry(mnumain, "cmdexitx", "E&xit", [this] { ExitCommand(); });
  mnumain->addSeparator();
  // Has no handler: choosing it only closes the menu, as do the other Cancel entries.
  mnumain->addAction("Ca&ncel");

  mnudictx = menuBar()->addMenu("&Puzzle");
  mnudictx->setObjectName("mnudictx");
  mnucreate = entry(mnudictx, "mnucreate", "&Create", [this] { CreatePuzzle(); });
  mnucreatewith = entry(mnudictx, "mnucreatewith", "Create &with words...", [this] { CreateWithWordsCommand(); });
  mnusave = entry(mnudictx, "mnusave", "&Save", [this] { SavePuzzleCommand(); });
  mnureset = entry(mnudictx, "mnureset", "&Reset", [this] { ResetPuzzle(); });
  mnudictx->addSeparator();
  mnucopyclip = mnudictx->addMenu("Copy to C&lipboard");
  mnucopyclip->setObjectName("mnucopyclip");
  // The flag tells the shared copy command whether to copy the solution (true) or the puzzle
  // (false).
  entry(mnucopyclip, "mnucopy2clip", "&Puzzle", [this] { CopyToClipboardCommand(false); });
  entry(mnucopyclip, "mnucopyclipsol", "&Solution", [this] { CopyToClipboardCommand(true); });
  mnucopyclip->addSeparator();
  mnucopyclip->addAction("Ca&ncel");
  mnuprintx = mnudictx->addMenu("&Print");
  mnuprintx->setObjectName("mnuprintx");
  entry(mnuprintx, "mnuprint1", "&Puzzle and Solution", [this] { PrintPuzzleAndSolutionCommand(); });
  entry(mnuprintx, "mnuprintclues", "&Clues to Printer", [this] { PrintCluesCommand(); });
  entry(mnuprintx, "mnuprint2file", "Clues to &File", [this] { CluesToFileCommand(); });
  mnuprintx->addSeparator();
  mnuprintx->addAction("Ca&ncel");
  mnudictx->addSeparator();
  mnudictx->addAction("Ca&ncel");
}

}  // namespace qv
