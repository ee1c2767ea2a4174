#pragma once
// The application object of the program: an error that no handler caught ends in one
// silent sink instead of crossing the event loop. No box is shown and the program goes
// on; the message is kept in the daily error log.
#include <QApplication>

#include <exception>

class TKivoApplication : public QApplication {
    Q_OBJECT
public:
    TKivoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Where uncaught errors go: the step trace (which does nothing) and the error log.
void ReportUncaughtError(const std::exception* error);
