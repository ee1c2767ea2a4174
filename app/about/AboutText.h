#pragma once
// The texts of the About box, apart from its window: the title and version lines, the
// lines about the open database and the address of the information page.
#include <QString>
#include <QStringList>

class TFireBirdDatabaseInfo;

// The word behind the title on the program page.
extern const QString AppEditionWord;

// "Ver:5.01  创建于:2015年06月27日": major, minor and (when above 0) build number run
// together, then the edition text and the build date.
QString AboutVersionLine(int major, int minor, int build, const QString& edition, const QString& buildDate);

// The five lines about the database, in order, as far as they could be read. A failed
// read ends the list there; the failure goes to the error log. No database gives none.
QStringList DatabaseFactLines(const TFireBirdDatabaseInfo* info);

// Config.ini [Help] InfoPage: the information page, a text whose "%d" takes the
// application id.
QString InfoPageSetting();
// The page to open: the setting with AppId put in and "?mainver=%d?subver=%d" added
// with the major and minor version.
QString InfoPageAddress(const QString& pageSetting, int appId, int major, int minor);
