// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WebBrowser.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace qv {

namespace {

constexpr const char* kHelpPageName = "quilvane.htm";

QString NotFoundPage(const QString& url) {
  return QString("<html><body><h2>Page not found</h2>"
                 "<p>The page <tt>%1</tt> could not be found.</p></body></html>")
      .arg(url.toHtmlEscaped());
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent) {
  webctl_ = new QTextBrowser(this);
  webctl_->setObjectName("webctl");
  webctl_->setOpenExternalLinks(true);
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
