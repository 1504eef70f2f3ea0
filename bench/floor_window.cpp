// The least a Qt Widgets window with a menu bar takes to appear: the floor the game's start-up is
// measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("&About"));
    window.resize(645, 500);
    window.show();
    return app.exec();
}
