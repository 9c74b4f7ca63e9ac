// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows a local HTML page: it hosts the toolkit's HTML viewer
// (a child named "webctl") over its whole area and navigates it to its Url.
// A page that cannot be found shows the viewer's own not-found page.
//
// The page is read from the keyboard as a document: a caret the arrow keys
// move (a screen reader reads the line, word or letter it moves over), Tab
// and Shift+Tab from link to link (the link's text selected and said:
// "Link The rule"), Enter to follow it (the caret goes to where the link
// leads, and the line there is said).

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qv {

class WebBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  QString Url() const { return url_; }
  // Stores the address and shows the page it names.
  void SetUrl(const QString& url);

  QTextBrowser* Viewer() const { return webctl_; }
  // False while the viewer shows its not-found page.
  bool PageFound() const { return found_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Puts the caret on the anchor of that name, if the page has one.
  void MoveCaretToAnchor(const QString& anchor);

  QTextBrowser* webctl_ = nullptr;
  QString url_;
  bool found_ = false;
};

// The address of the help page of a program folder (ending in "/"):
// file:/// followed by the folder and "quilvane.htm".
QString HelpPageAddress(const std::string& appFolder);

}  // namespace qv
