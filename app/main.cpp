// Program entry: start the foundation's services, show the main window, run the event
// loop, then shut the services down in order.
#include "foundation/FoundationServices.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char** argv) {
    // Without TZ, glibc looks at /etc/localtime again for every local time it converts,
    // which dominates reading dated rows from the database.
    setenv("TZ", ":/etc/localtime", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivo"));

    StartFoundationServices();
    int rc;
    {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("标签打印"));
        window.resize(1024, 700);
        window.show();
        rc = app.exec();
    }
    StopFoundationServices();
    return rc;
}
