#pragma once
// The main window: the board, the clue panel, the buttons and menus, and the
// game state for the whole run. Handlers are thin: they call the logic and
// redraw.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "platform/EventYield.h"
#include "platform/Feedback.h"
#include "ui/GameState.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;

namespace qv {

class BoardCanvas;
class BoxControl;
class FNDialog;
class MsgForm;

class Form1 : public QMainWindow, private Feedback {
  Q_OBJECT

 public:
  // appFolder is the program's folder (ending in "/").
  explicit Form1(const std::string& appFolder, QWidget* parent = nullptr);
  ~Form1() override;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  // The busy flag: the create button disabled.
  bool Busy() const;
  MsgForm& Messages() { return *msgForm_; }
  // Shows a message through the program's own message box.
  int MsgboxA(const std::string& message, const std::string& style);

  // Commands, as the menus and buttons run them.
  void CreatePuzzle();
  void LoadDictionaryCommand();
  void AdvanceSizeLabel();
  void ResetPuzzle();
  void UndoCommand(int button);
  void VerifyPressed();
  void VerifyReleased();
  void ShowSolutionPressed();
  void ShowSolutionReleased();
  void ZoomCommand(int index);
  void LoadPuzzleFileCommand();
  void StepCommand(int index, int button);
  void OpenRecentFile(int index);
  void SavePuzzleCommand();
  void ShufflePuzzleFileCommand();
  void SaveOptionsCommand();
  void ExitCommand();

  // Redraws the board canvas (showAll 1: every solution letter).
  void DrawBoard(int showAll);
  // Lays the clue page out anew.
  void ShowClues();
  // Runs the deferred start-up step now (normally Timer1's first tick).
  void DeferredStartUp();

 signals:
  // Emitted once the deferred start-up step has finished.
  void StartUpFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Feedback for long operations.
  void Status(const std::string& text) override;
  void Yield() override;
  bool CancelRequested() override { return cancelRequested_; }

  void BuildWindow();
  void BuildMenus();
  void LoadEvent();
  void WireBoardCanvas();
  void WireCluePage();
  void SetBusy(bool busy);
  void SetStatus(const std::string& text);
  void LayoutForSize(int size);
  // The window's part of a layout: cell size for the viewport, canvas
  // position and size, undo list emptied, "Clues" caption.
  void FitCanvas();
  void ApplyGeometry();
  void HideMarker();
  void ShowMarkerColours();
  void UpdateMarker();
  void UpdatePuzzleLabels();
  void UpdateDictionaryLabel();
  void UpdateRecentMenu();
  void AddRecentFile(const std::string& path);
  void ApplyConfiguration();
  void CaptureConfiguration();
  LoadOutcome LoadPuzzle(const std::string& file, int& k);
  void ReportNoPuzzles(const std::string& file);
  void LookUpClues(BoardModel& board);
  // After the meanings file was to be read: when nothing could be read,
  // tells the player once per run, as soon as the current command is done.
  void CheckMeaningsRead();
  void ReportMissingMeanings();
  void ShowSolutionLists(bool show);
  std::string ChooseFile(const std::string& title, const std::string& types, const std::string& mode);
  std::string TempPuzzleFile() const;

  GameState state_;
  EventYield eventYield_;
  bool cancelRequested_ = false;
  bool closePending_ = false;
  bool startUpDone_ = false;
  bool meaningsReported_ = false;
  int dragX_ = 0;
  int dragY_ = 0;
  int clueDragY_ = 0;

  std::unique_ptr<MsgForm> msgForm_;
  QTimer Timer1;

  BoxControl* cmdload = nullptr;
  std::array<BoxControl*, 3> cmdarrow{};
  BoxControl* cmdcreate = nullptr;
  BoxControl* cmdshowsol = nullptr;
  BoxControl* cmdloaddict = nullptr;
  BoxControl* cmdverify = nullptr;
  std::array<BoxControl*, 3> cmdzoom{};
  BoxControl* cmdundo = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Statx = nullptr;
  QWidget* Picture5 = nullptr;
  BoardCanvas* Picture1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QWidget* picouter = nullptr;
  BoardCanvas* picinner = nullptr;
  QListWidget* List2a = nullptr;
  QListWidget* List2b = nullptr;
  FNDialog* gf1 = nullptr;

  QMenu* mnumain = nullptr;
  QMenu* mnudictx = nullptr;
  QAction* mnuloaddict = nullptr;
  QAction* mnuloadpuzfile = nullptr;
  QAction* mnucolsch = nullptr;
  QAction* mnusaveopts = nullptr;
  QAction* mnuprint = nullptr;
  QAction* mnushuffle = nullptr;
  std::array<QAction*, 6> mnuoldfiles{};
  QAction* mnuhelp = nullptr;
  QAction* mnuabout = nullptr;
  QAction* cmdexitx = nullptr;
  QAction* mnucreate = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnureset = nullptr;
  QMenu* mnucopyclip = nullptr;
  QMenu* mnuprintx = nullptr;
};

}  // namespace qv
