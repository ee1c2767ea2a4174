/*
 * Supplies the addresses behind the main window's web links. The site, video, template and
 * promotional lookups read the Web section of the settings through one helper, which falls back to
 * built-in texts. They return format texts, so a caller passes the result through FillWebAddress
 * before opening it.
 */
#include "app/mainwindow/MainWebLinks.h"

#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

namespace {

const QString kSection = QStringLiteral("Web");

QString Setting(const QString& key, const QString& def) { return GetConfigIni().ReadString(kSection, key, def); }

struct TPromoDefault {
    const char16_t* caption;
    const char16_t* address;
};

constexpr TPromoDefault kPromoDefaults[4] = {
    {u"条码标签模板下载", u"https://www.example.com/kivo/templates.html?app=%d"},
    {u"快递单模板下载", u"https://www.example.com/kivo/waybills.html?app=%d"},
    {u"使用教程", u"https://www.example.com/kivo/tutorials.html?app=%d"},
    {u"常见问题", u"https://www.example.com/kivo/faq.html?app=%d"},
};

}  // namespace

TPromoEntry PromoEntry(int index) {
    // The -1 that PromoEntryForDay gives for "none" ends here as an entry with both texts empty,
    // before it can index the table.
    if (index < 0 || index > 3) return {};
    // Setting names count from 1 and the table from 0: index 0 reads PromoCaption1 and Promo1.
    const QString n = QString::number(index + 1);
    return {Setting(QStringLiteral("PromoCaption") + n, QString::fromUtf16(kPromoDefaults[index].caption)),
            Setting(QStringLiteral("Promo") + n, QString::fromUtf16(kPromoDefaults[index].address))};
}

int PromoEntryForDay(int dayOfMonth) {
    // Day 31 leaves 1 and selects index 1; day 17 leaves 5 and selects 3; day 10 leaves 4 and
    // selects none.
    switch (dayOfMonth % 6) {
    case 1: return 1;
    case 2: return 2;
    case 3:
    case 5: return 3;
    default: return -1;
    }
}

QString WebSiteAddress() {
    return Setting(QStringLiteral("Site"), QStringLiteral("https://www.example.com/kivo/?app=%d"));
}
QString VideoPageAddress() {
    return Setting(QStringLiteral("Videos"), QStringLiteral("https://www.example.com/kivo/videos.html?app=%d"));
}
QString TemplatePageAddress() {
    return Setting(QStringLiteral("Templates"), QStringLiteral("https://www.example.com/kivo/download.html?app=%d"));
}

QString FillWebAddress(const QString& format, bool withVersion) {
    QString address = format;
    address.replace(QStringLiteral("%d"), QString::number(AppId));
    // The arg calls fill the suffix alone, before it is joined on, so percent signs in a
    // configured address are not taken for place markers.
    if (withVersion) address += QStringLiteral("?mainver=%1?subver=%2").arg(AppMajorVersion).arg(AppMinorVersion);
    return address;
}
