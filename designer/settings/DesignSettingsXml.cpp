/*
 * Folds a record of designer values into the settings text one key at a time: each step hands the
 * whole current text to a settings routine and keeps what comes back. The steps run from size and
 * offsets through layout, formula, merge options and paper size to the element bindings.
 */
#include "designer/settings/DesignSettingsXml.h"

#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/Base64.h"

#include <QObject>

QString DesignDataBindKey(const QString& elementId, const char* suffix) {
    return QStringLiteral("KIVODataBind_") + elementId + QLatin1StringView(suffix);
}

QString BuildDesignSettingsXml(const TDesignSettingsValues& v, const QString& baseXml) {
    // The settings routines keep their parsed document per owner; this one lives only
    // for the build.
    QObject owner;
    QString xml = baseXml;
    // The upper argument defaults to true, so a value whose letter case carries meaning must pass
    // false here and in set below.
    auto add = [&](const QString& key, const QString& value, bool upper = true) {
        xml = AddXmlSetting(xml, key, value, upper, &owner);
    };
    auto set = [&](const QString& key, const QString& value, bool upper = true) {
        xml = SetXmlSetting(xml, key, value, upper, &owner);
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };

    add(QStringLiteral("REALWIDTH"), v.RealWidth);
    add(QStringLiteral("REALHEIGHT"), v.RealHeight);
    add(QStringLiteral("PRINTLEFT"), v.PrintLeft);
    add(QStringLiteral("PRINTTOP"), v.PrintTop);
    add(QStringLiteral("DOCTYPE"), QString::number(v.DocType));
    add(QStringLiteral("REALTYPE"), flag(v.OffsetsInMm));
    add(QStringLiteral("BoUserPrintSetting"), flag(v.Layout.BoUserPrintSetting));
    add(QStringLiteral("PrintXCount"), QString::number(v.Layout.PrintXCount));
    add(QStringLiteral("PrintXWidth"), QString::number(v.Layout.PrintXWidth));
    add(QStringLiteral("PrintYCount"), QString::number(v.Layout.PrintYCount));
    add(QStringLiteral("PrintYWidth"), QString::number(v.Layout.PrintYWidth));
    // The Base64 form keeps the formula's letter case only when it is not upper-cased.
    add(QStringLiteral("ExprStr"), SafeBase64EncodeText(v.ExprText), false);
    add(QStringLiteral("BoExprStr"), flag(v.ExprEnabled));
    add(QStringLiteral("ExprVer"), QStringLiteral("1"));

    set(QStringLiteral("Combine_VER"), QStringLiteral("1.0"));
    // Key and text are paired by index, and the text array takes its length from the key array.
    // Index 7, for example, pairs "Combine_sEdit_1" with MergeOptions[7] and passes false for
    // upper.
    for (std::size_t i = 0; i < MergeOptionKeys.size(); ++i) {
        const QString key = QLatin1StringView(MergeOptionKeys[i]);
        // The separators are Base64 written by the merge dialog: their case matters.
        set(key, v.MergeOptions[i], !key.startsWith(QLatin1StringView("Combine_sEdit_")));
    }

    // A paper width of 0 with "210" typed as the physical width writes "210"; a paper width of 100
    // writes its own number instead.
    add(QStringLiteral("PrintPaperWidth"), v.PrintPaperWidth == 0 ? v.RealWidth : FloatToXmlText(v.PrintPaperWidth));
    add(QStringLiteral("PrintPaperHeight"),
        v.PrintPaperHeight == 0 ? v.RealHeight : FloatToXmlText(v.PrintPaperHeight));

    for (const TDesignBindingValues& b : v.Bindings) {
        // The order must match DataBindKeySuffixes, since both are read with the same index. For
        // an element with ID "e1" and Kind 2 the first entry is KIVODATABIND_E1DATABINDTYPE with
        // the value 2.
        const QString values[] = {QString::number(b.Kind), b.Source, b.Table, b.Field};
        for (std::size_t i = 0; i < DataBindKeySuffixes.size(); ++i)
            add(DesignDataBindKey(b.ElementId, DataBindKeySuffixes[i]).toUpper(), values[i]);
    }
    return xml;
}

QString BuildDesignSettingsXml(const TDesignSettingsValues& values) {
    return BuildDesignSettingsXml(values, TemplateSkeletonText());
}
