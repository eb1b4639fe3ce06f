#include "platform/Format.h"

#include <QApplication>
#include <QLabel>

// Placeholder window until the clock's main window lands.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Horavox");
    QLabel window("Horavox");
    window.setWindowTitle("Horavox");
    window.setAlignment(Qt::AlignCenter);
    window.resize(180, 100);
    window.show();
    return app.exec();
}
