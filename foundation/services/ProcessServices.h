#pragma once
// The process-wide services object: the program's folders, the framework version
// line, the wait window, and new unique ids.
#include "foundation/base/AppPaths.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

class TCommFun {
public:
    TCommFun();
    ~TCommFun();
    TCommFun(const TCommFun&) = delete;
    TCommFun& operator=(const TCommFun&) = delete;

    // The identity of a login, held for other code; nothing sets them yet.
    QString LoginId;
    QString LoginName;
    QString LoginGroupId;
    QString LoginGroupName;
    QDateTime LoginTime;

    // " 框架版本:" followed by the file version of the executable.
    QString FrameVer() const;
    TAppPath& AppPath() { return *appPath_; }
    const TAppPath& AppPath() const { return *appPath_; }

    // The wait window, main thread only. ShowWait makes it when there is none, shows the
    // message and paints it at once; UpdateWait replaces the message of a shown window;
    // HideWait closes and frees it. At most one exists.
    static void ShowWait(const QString& msg);
    static void UpdateWait(const QString& msg);
    static void HideWait();
    // The message of the shown wait window; a null text when none is shown.
    static QString WaitMessage();
    static bool WaitShown();

    // A new unique id: 32 upper-case hex digits, the MD5 text digest of a new GUID's
    // braced upper-case text. Empty on any error.
    static QString GetStrID();
    // The same id for a given GUID.
    static QString StrIDOfGuid(const QUuid& guid);
    // The same id as GB18030 (ASCII) bytes; a null array on any error.
    static QByteArray GetID();

private:
    std::unique_ptr<TAppPath> appPath_;
};

// The single services object, made on first use.
TCommFun& GetCommFun();

// The wait window for the life of the object: shown with the message, closed however
// the work it covers ends.
class TWaitScope {
public:
    explicit TWaitScope(const QString& message) { TCommFun::ShowWait(message); }
    ~TWaitScope() { TCommFun::HideWait(); }
    TWaitScope(const TWaitScope&) = delete;
    TWaitScope& operator=(const TWaitScope&) = delete;
};

// The file version of a file as four decimal numbers joined by ".". Programs here carry
// no version resource, so only the running program has one: its own version,
// AppMajorVersion.AppMinorVersion.AppBuildNumber.0. Empty for every other file and on
// any error.
QString GetFileVersionText(const QString& fileName);
// The path of the running executable.
QString ExecutableFilePath();
