// Quilvane: a game of hexagonal crosswords.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel placeholder("  Quilvane");
  placeholder.show();
  return app.exec();
}
