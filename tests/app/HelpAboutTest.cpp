// SPDX-License-Identifier: GPL-3.0-or-later
// The help window with the shipped help page (and without it), and the
// about window: its text, colours and the ways it closes.
#include <QAction>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/Form1Fixture.h"
#include "common/Accessibility.h"
#include "platform/gui/controls/Announce.h"
#include "platform/Version.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/ColourScheme.h"
#include "ui/WebBrowser.h"

namespace {

using qv::BoxControl;
using qv::Colour;
using qvtest::ModalAnswer;

class HelpAboutTest : public qvtest::Form1Fixture {
 protected:
  // Has to run before the help window is opened. The folder copy takes the files directly inside
  // "help" but not those of any folder nested in it.
  void ShipHelpPage() {
    namespace fs = std::filesystem;
    fs::copy_file(qvtest::kShipped + "quilvane.htm", dir.File("quilvane.htm"));
    fs::copy(qvtest::kShipped + "help", dir.File("help"));
  }
  void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
};

// Records the windows of the widgets an Escape key press is delivered to.
class EscapeWatch : public QObject {
 public:
  // A filter on the application object sees events before their receivers do, whichever window
  // they belong to, so the about window need not exist yet when the watch is made.
  EscapeWatch() { qApp->installEventFilter(this); }
  ~EscapeWatch() override { qApp->removeEventFilter(this); }
  QStringList windows;

 protected:
  // Qt offers a key press that a widget ignores to its parent, and each such delivery passes
  // through here. One Escape that travels upwards therefore adds several entries, while one
  // accepted where it landed adds a single entry.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      auto* w = qobject_cast<QWidget*>(watched);
      // The name is stored rather than the pointer, because the window may be gone when the test
      // reads the list.
      windows << (w ? w->window()->objectName() : QString("not a widget"));
    }
    // Returning false lets the event go on to its receiver; true would swallow the Escape and the
    // about window would never see it.
    return false;
  }
};

TEST_F(HelpAboutTest, HelpShowsTheShippedPageWithItsPictures) {
  ShipHelpPage();
  Start();
  QString title, url, text;
  bool found = false, picture = false, fills = false;
  // Everything to be checked is copied into locals inside the step, since the window's widgets are
  // not to be relied on once it has closed.
  ModalAnswer answer({[&](QWidget* help) {
    title = help->windowTitle();
    auto* browser = help->findChild<qv::WebBrowser*>("WebBrowser1");
    url = browser->Url();
    found = browser->PageFound();
    QTextBrowser* viewer = browser->Viewer();
    text = viewer->toPlainText();
    // Asking the viewer's document for the relative name tests the same lookup the page uses. A
    // valid variant can still hold a null image, so both are checked.
    const QVariant image = viewer->document()->resource(QTextDocument::ImageResource, QUrl("help/board-solved.png"));
    picture = image.isValid() && !image.value<QImage>().isNull();
    // A twip is 1/1440 inch, so 120 twips are 8 pixels at 96 dpi. The browser must be narrower
    // than the window by just that much, and the viewer must cover the browser completely.
    const int reserve = qv::TwipsToPixelsX(help, 120);
    fills = viewer->geometry() == browser->rect() && browser->width() == help->width() - reserve;
    help->close();
  }});
  Trigger("mnuhelp");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(title, "Quilvane Help");
  // The path is absolute and brings its own leading slash, so the address starts with three
  // slashes.
  EXPECT_EQ(url, "file://" + QString::fromStdString(dir.Path()) + "/quilvane.htm");
  EXPECT_TRUE(found);
  EXPECT_TRUE(text.contains("A worked example"));
  EXPECT_TRUE(picture);
  EXPECT_TRUE(fills);
}

TEST_F(HelpAboutTest, MissingHelpPageStillOpensTheWindowWithoutAMessage) {
  Start();
  QStringList titles;
  QString text;
  // The second step is a spare that should stay unused: a message box after the help window would
  // be closed by it and add a second title, failing the comparison below. That is why Done() is
  // not checked here.
  ModalAnswer answer({[&](QWidget* help) {
                        titles << help->windowTitle();
                        text = help->findChild<QTextBrowser*>("webctl")->toPlainText();
                        help->close();
                      },
                      [&](QWidget* other) {  // nothing else may open
                        titles << other->windowTitle();
                        other->close();
                      }});
  Trigger("mnuhelp");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !titles.isEmpty(); }, 5000));
  EXPECT_EQ(titles, QStringList{"Quilvane Help"});
  EXPECT_TRUE(text.contains("not found")) << text.toStdString();
}

TEST_F(HelpAboutTest, AboutTextAndColours) {
  Start();
  QString title, version, about;
  Colour ground = -1, label = -1, ok = -1;
  ModalAnswer answer({[&](QWidget* form) {
    title = form->windowTitle();
    version = form->findChild<QLabel*>("Label1")->text();
    about = form->findChild<QPlainTextEdit*>("AboutText")->toPlainText();
    // The palette gives Qt colours, which are converted to the type the scheme table holds so that
    // they can be compared with its entries; BackColor() already returns that type.
    ground = qv::FromQColor(form->palette().color(QPalette::Window));
    label = qv::FromQColor(form->findChild<QLabel*>("Label1")->palette().color(QPalette::Window));
    ok = form->findChild<BoxControl*>("aboutok")->BackColor();
    qvtest::MouseClick(form->findChild<BoxControl*>("aboutok"));  // released on OK: closes
  }});
  Trigger("mnuabout");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(title, "About Quilvane");
  EXPECT_EQ(version, "Version 1.0");
  // The project's version, not a text of its own.
  EXPECT_EQ(version, QStringLiteral("Version ") + QString::fromLatin1(qv::kVersion));
  const QStringList lines = about.split('\n');
  // Stops the test before the fixed indexes below could reach past the end of a shorter text.
  ASSERT_GE(lines.size(), 10);
  EXPECT_EQ(lines[0], "Quilvane - September 2012");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "A hexagonal X-word puzzle");
  EXPECT_EQ(lines[4], "Clues are given for words inside and outside each hexagon.");
  EXPECT_EQ(lines[5], "20,000 readymade puzzles available");
  EXPECT_TRUE(about.contains("WordNet"));
  // The order check that follows relies on this one: indexOf gives -1 for text that is absent, so
  // without this name any position of the licence would count as later.
  EXPECT_TRUE(about.contains("WORDNET-LICENSE.txt"));
  // The game's own licence, after the text it always had.
  EXPECT_GT(about.indexOf("GPL-3.0-or-later"), about.indexOf("WORDNET-LICENSE.txt"));
  EXPECT_TRUE(about.contains("GNU General Public License"));
  EXPECT_EQ(ground, State().SchemeColours[qv::kWindowEntry]);
  EXPECT_EQ(label, State().SchemeColours[qv::kButtonEntry]);
  EXPECT_EQ(ok, State().SchemeColours[qv::kButtonEntry]);
}

TEST_F(HelpAboutTest, EscapeClosesAboutAndGoesNoFurther) {
  Start();
  EscapeWatch watch;
  ModalAnswer answer({[&](QWidget* form) {
    // The key goes to the widget with the focus, as a real one would, or to the form itself when
    // nothing in it has the focus.
    qvtest::KeyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Escape);
  }});
  Trigger("mnuabout");
  EXPECT_TRUE(answer.Done());
  // Taken where it landed, in the about window.
  ASSERT_EQ(watch.windows.size(), 1);
  EXPECT_EQ(watch.windows.count("AboutForm"), watch.windows.size()) << watch.windows.join(", ").toStdString();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpAboutTest, PressOnTheAboutTextCloses) {
  Start();
  bool pressed = false;
  ModalAnswer answer({[&](QWidget* form) {
    // A text edit is a scroll area and takes its mouse events through its viewport, so the press
    // is sent there. No release follows in this step: the press alone has to close the window.
    qvtest::MousePress(form->findChild<QPlainTextEdit*>("AboutText")->viewport(), Qt::RightButton);
    pressed = true;
  }});
  Trigger("mnuabout");
  // The release goes to the main window, as the about window that took the press should have
  // closed by now.
  qvtest::MouseRelease(window.get(), Qt::RightButton);  // let go again
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(pressed);
}

TEST(HelpPage, NamesTheProjectVersion) {
  const std::string page = qvtest::ReadBytes(qvtest::kShipped + "quilvane.htm");
  EXPECT_NE(page.find(std::string("Quilvane, version ") + qv::kVersion + "."), std::string::npos);
  // This bars the sign from the whole page, so ordinary text containing one would fail as well.
  EXPECT_EQ(page.find('@'), std::string::npos) << "a name left unreplaced";
}

TEST(HelpPage, EveryPictureItShowsIsShipped) {
  qv::LineReader reader(qvtest::kShipped + "quilvane.htm");
  std::string line, page;
  while (reader.ReadLine(line)) page += line + "\n";
  // The pattern needs src as the first attribute, one space after img; a picture tag written
  // otherwise is neither checked nor counted.
  const QRegularExpression image("<img src=\"([^\"]+)\"");
  int pictures = 0;
  // The loop header counts the matches, and the minimum checked afterwards keeps the test from
  // passing when the pattern finds nothing.
  for (auto it = image.globalMatch(QString::fromStdString(page)); it.hasNext(); ++pictures) {
    const std::string file = it.next().captured(1).toStdString();
    // The length must exceed 100 bytes, so an empty or badly truncated picture fails too.
    EXPECT_GT(qv::FileLength(qvtest::kShipped + file), 100) << file;
  }
  EXPECT_GE(pictures, 16);
  // The solved board has every letter: far more red letter pixels than the new one.
  auto red = [](const char* name) {
    // An image that cannot be loaded has no width or height and counts zero red pixels, so an
    // unreadable solved board fails the comparison.
    const QImage img(QString::fromStdString(qvtest::kShipped + "help/" + name));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        // Only strong red counts: (220, 30, 30) does, while a dark (150, 0, 0) and a pale (255,
        // 120, 120) do not.
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
      }
    return n;
  };
  // With 1000 red pixels on the new board, the solved one needs at least 2001.
  EXPECT_GT(red("board-solved.png"), 2 * red("board-new.png"));
}

}  // namespace

namespace {

// The help page from the keyboard: a caret the arrows move, Tab from link
// to link (each said), Enter on one takes the caret where it leads.
TEST_F(HelpAboutTest, HelpPageIsReadWithACaretAndItsLinksByTab) {
  ShipHelpPage();
  Start();
  // Lives until the end of the test, so it spans the whole time the help window is open and its
  // announcements are read.
  qvtest::AccessibilityOn access;
  int caretBefore = -1, caretAfter = -1;
  QString link, afterTab, followed, lineThere;
  ModalAnswer answer({[&](QWidget* help) {
    auto* viewer = help->findChild<QTextBrowser*>("webctl");
    viewer->setFocus();
    caretBefore = viewer->textCursor().position();
    qvtest::KeyClick(viewer, Qt::Key_Down);
    caretAfter = viewer->textCursor().position();
    qvtest::KeyClick(viewer, Qt::Key_Tab);
    // Tab leaves the link it reaches selected, so the selection gives the link's text.
    link = viewer->textCursor().selectedText();
    afterTab = qv::LastAnnouncement(help);
    qvtest::KeyClick(viewer, Qt::Key_Return);
    // The announcement may come only after more events have been handled, so this keeps running
    // them until the text changes. It works because the link was said as "Link The rule" and the
    // heading without the first word; afterTab must be read before Enter is pressed.
    QTRY_VERIFY(qv::LastAnnouncement(help) != afterTab);
    followed = qv::LastAnnouncement(help);
    // The block under the caret is the paragraph it stands in, which shows that the caret itself
    // moved to the heading and not just the view.
    lineThere = viewer->textCursor().block().text();
    help->close();
  }});
  Trigger("mnuhelp");
  EXPECT_TRUE(answer.Done());
  EXPECT_GT(caretAfter, caretBefore) << "Down moves the caret";
  EXPECT_EQ(link, "The rule") << "Tab reaches the first link";
  EXPECT_EQ(afterTab, "Link The rule");
  EXPECT_EQ(followed.trimmed(), "The rule") << "the heading the link leads to";
  EXPECT_EQ(lineThere.trimmed(), "The rule") << "with the caret on it";
}

}  // namespace
