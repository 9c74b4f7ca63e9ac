// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebBrowser.h"

#include <QAccessible>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "platform/gui/controls/Announce.h"

namespace qv {

namespace {

constexpr const char* kHelpPageName = "quilvane.htm";

// The viewer: a link reached by Tab or Shift+Tab is said ("Link The
// rule"), as the viewer itself tells assistive technology nothing then.
class HelpViewer : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  bool focusNextPrevChild(bool next) override {
    const QTextCursor before = textCursor();
    if (!QTextBrowser::focusNextPrevChild(next)) return false;
    const QTextCursor at = textCursor();
    if (at.hasSelection() && at != before) {
      QAccessibleTextCursorEvent caret(this, at.position());
      QAccessible::updateAccessibility(&caret);
      Announce(this, "Link " + at.selectedText());
    }
    return true;
  }
};

QString NotFoundPage(const QString& url) {
  return QString("<html><body><h2>Page not found</h2>"
                 "<p>The page <tt>%1</tt> could not be found.</p></body></html>")
      .arg(url.toHtmlEscaped());
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent) {
  webctl_ = new HelpViewer(this);
  webctl_->setObjectName("webctl");
  webctl_->setOpenExternalLinks(true);
  // A caret the arrow keys move, which a screen reader follows line by
  // line; Tab goes from link to link, Enter follows one.
  webctl_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  webctl_->setAccessibleName(QStringLiteral("Help page"));
  // A link reached by Tab is said; one followed takes the caret with it.
  connect(webctl_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (link.fragment().isEmpty()) return;
    const QString anchor = link.fragment();
    QTimer::singleShot(0, this, [this, anchor] { MoveCaretToAnchor(anchor); });
  });
  webctl_->setGeometry(rect());
  webctl_->show();
}

void WebBrowser::SetUrl(const QString& url) {
  url_ = url;
  const QUrl address(url);
  found_ = address.isLocalFile() && QFileInfo(address.toLocalFile()).isFile();
  if (found_) {
    webctl_->setSource(address);
  } else {
    webctl_->setHtml(NotFoundPage(url));
  }
}

void WebBrowser::MoveCaretToAnchor(const QString& anchor) {
  const QTextDocument* doc = webctl_->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().anchorNames().contains(anchor)) continue;
      QTextCursor at(webctl_->document());
      at.setPosition(f.position());
      webctl_->setTextCursor(at);
      // What the reader hears: the line the link leads to.
      Announce(this, block.text().trimmed().isEmpty() ? block.next().text() : block.text());
      return;
    }
  }
}

void WebBrowser::resizeEvent(QResizeEvent* event) {
  webctl_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

QString HelpPageAddress(const std::string& appFolder) {
  // A folder path starts with "/" here, which the third slash of file:///
  // stands for.
  return QUrl::fromLocalFile(QString::fromStdString(appFolder) + kHelpPageName).toString();
}

}  // namespace qv
