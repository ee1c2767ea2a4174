#pragma once
// The maker's web pages that the main window links to. Each address is a format text
// of Config.ini [Web] whose %d receives AppId; the links to videos, documents and the
// promotional page also carry the program's version.
#include <QString>

struct TPromoEntry {
    QString Caption;
    QString Address;  // format text
};

// The four promotional entries (Config.ini [Web] PromoCaption1..4, Promo1..4).
TPromoEntry PromoEntry(int index);
// Which entry the day of the month selects: d mod 6 = 1 the second, 2 the third, 3 or 5
// the fourth; otherwise none (-1), and the first stays.
int PromoEntryForDay(int dayOfMonth);

QString WebSiteAddress();       // 网站: [Web] Site
QString VideoPageAddress();     // 下载视频教程: [Web] Videos
QString TemplatePageAddress();  // 手动下载模版: [Web] Templates

// The format text with AppId for its %d; withVersion appends "?mainver=%d?subver=%d"
// with the major and minor version.
QString FillWebAddress(const QString& format, bool withVersion);
