// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board, the clue panel, the buttons and menus, and the
// game state for the whole run. Handlers are thin: they call the logic and
// redraw.

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "files/ClueLayout.h"
#include "platform/EventYield.h"
#include "platform/Feedback.h"
#include "platform/OutputTarget.h"
#include "ui/BoardSpeech.h"
#include "ui/GameState.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPrinter;
class QPushButton;
class QWheelEvent;

namespace qv {

class BoardCanvas;
class BoxControl;
class clsPrintDialog;
class FitLabel;
class FNDialog;
class Form2;
class MsgForm;
class PainterSurface;
class PrntForm;
class PuzzleGrader;
struct Form1Printing;
struct PrintContext;
struct PrintFileChoice;
struct PrintTarget;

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
  // Puzzle > Create with words...: asks for the words (and a clue for each
  // the meanings do not know) and creates a puzzle round them
  // (Form1Themes.cpp).
  void CreateWithWordsCommand();
  // Right click on Random: a random puzzle of the difficulty chosen.
  void RandomOfDifficultyMenu();
  void RandomOfDifficulty(int level);  // -1: any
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
  void PrintPuzzleAndSolutionCommand();  // mnuprint1
  void PrintPuzzleFileCommand();         // mnuprint
  void PrintCluesCommand();              // mnuprintclues
  void CluesToFileCommand();             // mnuprint2file
  void CopyToClipboardCommand(bool solution);  // mnucopy2clip, mnucopyclipsol

  // The program's printer (made on first use), its printer dialog, the
  // print window and the clipboard copies' canvas (null before the first).
  QPrinter& Printer();
  clsPrintDialog& PrintDialog();
  PrntForm& PrintForm();
  const PainterSurface* Picture2() const;

  void OptionsCommand();
  void HelpCommand();
  void AboutCommand();

  // The colour scheme (Form1Appearance.cpp). LoadScheme reads the named
  // scheme into the colour table, reporting one it cannot find and falling
  // back to the default scheme's name; ApplyAppearance paints the windows
  // from the table and the settings; TriggerSetCol (the hidden button
  // Command2) does both and redraws the board and the clue page.
  bool LoadScheme(const std::string& name);
  void ApplyAppearance();
  void TriggerSetCol();
  Form2& Options() { return *form2_; }

  // The commands of the two buttons outside the visible area: the meanings
  // look-up check and the batch of puzzles (see creation/BatchCreation.h).
  void VerifyCluesCommand();
  void CreateMultiCommand();

  // Redraws the board canvas (showAll 1: every solution letter).
  void DrawBoard(int showAll);
  // Lays the clue page out anew.
  void ShowClues();
  // Where every clue stands on the clue page, as last laid out.
  const std::vector<ClueSpan>& CluePlaces() const { return clueSpans_; }
  // Runs the deferred start-up step now (normally Timer1's first tick).
  void DeferredStartUp();
  // The puzzle file named on the command line (a full path): the deferred
  // start-up opens it instead of the remembered one, at its first puzzle
  // (at the remembered puzzle when it is the remembered file).
  void OpenAtStart(const std::string& file) { startFile_ = file; }
  // True while the window, newly shown, may still be fitted to its screen
  // (once at once and once after the frame has settled).
  bool FittingToScreen() const { return pendingScreenFits_ > 0; }

 signals:
  // Emitted once the deferred start-up step has finished.
  void StartUpFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Feedback for long operations.
  void Status(const std::string& text) override;
  void Yield() override;
  bool CancelRequested() override { return cancelRequested_; }

  // The controls and the menus (Form1Window.cpp).
  void BuildWindow();
  void BuildMenus();
  void BuildHiddenButtons(QWidget* client);
  // Keyboard shortcuts of the commands (Form1Keys.cpp): on the menu
  // entries, and window-wide for the buttons' commands.
  void BuildShortcuts();
  // Keyboard and screen-reader use (Form1Access.cpp): the Tab order, what
  // the labels and the canvases are called, and what the board and the
  // clue page tell assistive technology.
  void BuildAccessibility();
  // Hands the board's cells and the selection over to the canvas (with
  // solutionShown, the solution letters the board shows while held).
  void TellBoard(bool solutionShown = false);
  void TellSelection();
  void TellPuzzlePosition();
  // Tells a screen reader the puzzle now on the board: "Puzzle 8 of 20000,
  // 7 hexagons", or `what` instead of its position ("Puzzle created").
  void AnnouncePuzzle(const std::string& what = std::string());
  // Tells a screen reader the size the next puzzle is created with.
  void AnnounceSize();
  // After an undo restored (row, col) of the board `before`: tells a screen
  // reader the cell with its letter, unless the board, which has the focus
  // on that cell, tells it already.
  void TellUndone(const BoardModel& before, int row, int col);
  // The canvas took the keyboard focus: from the keyboard, with nothing
  // selected, the first open cell is selected.
  void CanvasFocused(Qt::FocusReason reason);
  // Selects the first open cell for the keys, as pointing would select it.
  bool SelectForKeys();
  // The window's size (Form1Layout.cpp). LayoutClient puts every control
  // where MainLayout places it for the client area's size, and refits the
  // board and the clue page when their viewports changed; FitToScreen
  // keeps a window that starts larger than its screen within it.
  void LayoutClient();
  void PlaceSolutionLists();
  void PlaceHiddenButtons();
  void FitToScreen();
  // The board after its viewport changed size: at the layout's own zoom
  // it is laid out anew for the viewport; a zoom the player chose is kept.
  void ViewportResized();
  // The canvas font the layout's cell size goes with: the font size setting,
  // larger in proportion where the viewport is larger than its design.
  double BaseCanvasFontSize() const;
  // The font size the clue page is laid out for: the font size setting,
  // larger in proportion where the clue viewport is larger than its design.
  double CluePageFontSize() const;
  // Where the canvas stands at the layout's own zoom, 64 twips into the
  // viewport both ways.
  QPoint CanvasHome() const;
  // At the layout's own zoom: in a viewport larger than its design, the
  // drawing moved on the canvas for the board to stand in the middle.
  void CentreAtLayoutZoom();
  // Moves the canvas as little as needs be for the board to show as much as
  // it can in the viewport.
  void KeepCanvasInView();
  // The clue page (Form1Play.cpp): laid out for its width with its top at
  // `top` as far as the page allows (relayout), or drawn again as it is
  // with other clues highlighted.
  void LayOutCluePage(int top, bool relayout);
  // Highlights the clues of hexagon h (0: none) and brings them into view.
  void HighlightClues(int h);
  // The hexagon of the selected cell, 0 when none is selected.
  int SelectedHex() const;
  // A click on the clue page at y (page pixels): the outline of the clue's
  // hexagon on the board is highlighted, or no longer when it already was.
  void ClueClicked(int y);
  // No clue and no outline highlighted (a new puzzle).
  void ClearClueLinks();
  // The system's plain message box with an OK button.
  void PlainMessageBox(const std::string& text);
  void LoadEvent();
  // Puts the puzzle file named on the command line in place of the
  // remembered one; false (after saying so) when there is no such file.
  bool TakeStartFile();
  void WireBoardCanvas();
  void WireCluePage();
  void ScrollCluePage(const QWheelEvent& wheel);
  void SetBusy(bool busy);
  // Whether the player asked to leave while a long operation ran.
  bool LeaveAsked() const { return closePending_ || exitPending_; }
  // At the end of a long operation: closes the window when the close box
  // was used meanwhile, or asks "Exit?" when Exit was chosen.
  void LeaveIfAsked();
  void SetStatus(const std::string& text);
  // After a letter was typed or undone: a verdict of the verification in
  // the status line gives way to the selected cell's hexagon.
  void LettersChanged();
  void LayoutForSize(int size);
  // The window's part of a layout: cell size for the viewport, canvas
  // position and size, undo list emptied, "Clues" caption.
  void FitCanvas();
  // After a load: the whole board in the viewport. A new layout starts at
  // the layout's size; the same layout keeps the current zoom when the
  // board fits the viewport there, and the canvas goes back to its place
  // when part of the board lies outside.
  void ShowWholeBoard(bool newLayout);
  // One zoom step by button index (0 out, 1 in, 2 reset), without drawing.
  void Zoom(int index);
  void ApplyGeometry();
  void HideMarker();
  // After puzzle k of the file could not be read: no board, no clues, and
  // on the canvas the notice that puzzle k cannot be read.
  void ShowUnreadablePuzzle(int k);
  void ShowMarkerColours();
  void UpdateMarker();
  void UpdatePuzzleLabels();
  void UpdateDictionaryLabel();
  void UpdateRecentMenu();
  void AddRecentFile(const std::string& path);
  void ApplyConfiguration();
  // Start-up of the appearance: before the configuration is read (options
  // window, font and scheme lists, the re-apply button) and after it.
  void PrepareAppearance();
  void StartAppearance();
  void CaptureConfiguration();
  LoadOutcome LoadPuzzle(const std::string& file, int& k);
  // Creates a puzzle of the size label's size, round the given words when
  // there are any.
  void CreatePuzzleRound(const std::vector<std::string>& words);
  // The meanings file, read when it has not been, and the maker's added clues.
  void ReadMeaningsAndAddedClues();
  // The grade of the puzzle on the board beside its position, when the
  // grading data is there (Form1Themes.cpp).
  void ShowGrade();
  const PuzzleGrader* Grader();
  // Kept progress (Form1Progress.cpp). KeepProgress keeps the letters of
  // the puzzle on the board, before another is loaded and when the window
  // closes; AfterPuzzleLoaded puts back what was kept for the loaded
  // puzzle; ForgetProgress drops the board's puzzle's letters (reset).
  void KeepProgress();
  void AfterPuzzleLoaded(const std::string& file, int k, const std::string& record);
  void ForgetProgress();
  void KeepLetters(const std::string& letters);
  void ReportProgressNotKept();
  void ReportNoPuzzles(const std::string& file);
  // A file chosen to open that gives no puzzle: empty, or unreadable.
  void ReportNoPuzzlesToOpen(const std::string& path);
  void LookUpClues(BoardModel& board);
  // After the meanings file was to be read: when nothing could be read,
  // tells the player once per run, as soon as the current command is done.
  void CheckMeaningsRead();
  void ReportMissingMeanings();
  void ShowSolutionLists(bool show);
  std::string ChooseFile(const std::string& title, const std::string& types, const std::string& mode);
  std::string TempPuzzleFile() const;
  void CreatePrinting();
  PrintContext CurrentPrintContext() const;
  bool AskOverwrite(const std::string& path);
  // The printer dialog for one printout (printer, paper, copies), preset to
  // the last choice; false when the player cancels it.
  bool ChoosePrinterForJob(const std::string& title);
  // Asks for a PDF file to print to, proposing `proposed`, with the
  // extension added; false when cancelled.
  bool ChoosePdfFile(const std::string& proposed, std::string& path);
  // What the game writes must not replace what it reads or keeps
  // (Form1Outputs.cpp). FilesInUse: the open puzzle file (withPuzzleFile),
  // the dictionary, the meanings and the colour schemes, and with ownFiles
  // the configuration and the kept progress. CheckPlayerOutput looks at a
  // file the player named to be written: false, once the player has been
  // told why, when it cannot be written or is one of the files in use.
  std::vector<FileInUse> FilesInUse(bool withPuzzleFile, bool ownFiles) const;
  // `intro` opens the report: "The clues could not be written to:".
  bool CheckPlayerOutput(const std::string& path, bool withPuzzleFile, OutputTarget& target,
                         const std::string& intro);
  // The file in use a file of the game's own would replace ("" when none).
  std::string OwnFileClash(const std::string& path, bool withPuzzleFile) const;
  // After start-up: what reading the configuration reset, told once.
  void ReportConfigRead();
  // Why the remembered puzzle cannot be shown: "Puzzle 9 of mine.txt cannot
  // be shown: the file holds 3 puzzles".
  std::string RememberedPuzzleNotShown(const std::string& file, int number, int count);
  // Makes sure the printout has somewhere to go and gives the job its
  // title: a PDF file, however it was named, is checked against the files
  // in use, confirmed when it exists and written whole or not at all;
  // false when the player cancels or it cannot be written.
  bool PreparePrintTarget(PrintTarget& target, const std::string& title, const PrintFileChoice& file);
  // After the printout: a PDF file is put in place when the printout went
  // well (false, with the reason, when it could not be), or taken back.
  bool FinishPrintTarget(const PrintTarget& target, bool printed, std::string& error);

  GameState state_;
  EventYield eventYield_;
  bool cancelRequested_ = false;
  bool closePending_ = false;  // the close box was used while busy
  // What the program says it is busy with, when not creating a puzzle.
  std::string busyNotice_;
  bool exitPending_ = false;   // Exit was chosen while busy
  bool startUpDone_ = false;
  std::string startFile_;  // the puzzle file named on the command line
  bool meaningsReported_ = false;
  bool progressReported_ = false;  // a progress file that cannot be written is told once
  bool closing_ = false;
  std::string progressError_;
  std::string configMessage_;  // what reading the configuration reset, told once after start-up
  int dragX_ = 0;
  int dragY_ = 0;
  int clueDragY_ = 0;
  QPoint cluePress_;          // where the last press on the clue page was, in its viewport
  bool clueDragged_ = false;  // the page was dragged since that press
  std::vector<ClueSpan> clueSpans_;  // the clues' places on the page
  int clueHex_ = 0;           // the hexagon whose clues are highlighted
  double cluePageFont_ = 0;   // the font size the clue page was laid out for
  int boardHex_ = 0;          // the hexagon whose outline is highlighted
  bool cluePageShown_ = false;
  bool firstShow_ = true;
  int pendingScreenFits_ = 0;  // fits to the screen still to come after the first show
  QSize startClient_;         // the client size the window starts with

  BoardSpeech speech_;        // the board as a screen reader tells it
  bool solutionShown_ = false;

  std::unique_ptr<MsgForm> msgForm_;
  std::unique_ptr<PuzzleGrader> grader_;  // made on first use
  bool graderTried_ = false;
  std::string themeWords_;  // the words last asked for
  std::unique_ptr<Form1Printing> printing_;

  std::unique_ptr<Form2> form2_;
  QPushButton* Command2 = nullptr;
  QTimer Timer1;

  BoxControl* cmdload = nullptr;
  std::array<BoxControl*, 3> cmdarrow{};
  BoxControl* cmdcreate = nullptr;
  BoxControl* cmdshowsol = nullptr;
  BoxControl* cmdloaddict = nullptr;
  BoxControl* cmdverify = nullptr;
  std::array<BoxControl*, 3> cmdzoom{};
  BoxControl* cmdundo = nullptr;
  FitLabel* Label1 = nullptr;
  FitLabel* LabelGrade = nullptr;  // the puzzle's difficulty
  FitLabel* Label2 = nullptr;
  FitLabel* Label3 = nullptr;
  FitLabel* Label4 = nullptr;
  FitLabel* Statx = nullptr;
  QWidget* Picture5 = nullptr;
  BoardCanvas* Picture1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QWidget* picouter = nullptr;
  BoardCanvas* picinner = nullptr;
  QListWidget* List2a = nullptr;
  QListWidget* List2b = nullptr;
  FNDialog* gf1 = nullptr;
  QPushButton* Command1 = nullptr;  // "verifyclues"
  QPushButton* Command3 = nullptr;  // "CreateMulti"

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
  QAction* mnucreatewith = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnureset = nullptr;
  QMenu* mnucopyclip = nullptr;
  QMenu* mnuprintx = nullptr;
};

}  // namespace qv
