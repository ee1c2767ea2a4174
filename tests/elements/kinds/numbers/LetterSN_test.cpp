// The waybill number element: defaults, faces and property tables, the next-number
// rules, the archive in Config.ini, a failed archive write reported with the number
// kept, and the stored value.
#include "NumberTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/numbers/PLetterSN.h"
#include "elements/kinds/numbers/PLetterSNDesigned.h"
#include "elements/reflection/Reflection.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/settings/ConfigIni.h"

#include <QDir>
#include <QFile>

using namespace number_test;

namespace {

QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

QString Archived(const QString& key) {
    return GetConfigIni().ReadString(TPCostomLetterSN::ArchiveSection(), key, QStringLiteral("<none>"));
}

// Config.ini cannot be written while this lives: a folder stands in its place.
struct UnwritableConfigIni {
    QString path = GetConfigIni().FileName();
    QString aside = path + QStringLiteral(".aside");
    bool moved = false;
    UnwritableConfigIni() {
        QFile::remove(aside);
        moved = QFile::exists(path) && QFile::rename(path, aside);
        QDir().mkpath(path);
    }
    ~UnwritableConfigIni() {
        QDir().rmdir(path);
        if (moved) QFile::rename(aside, path);
    }
    UnwritableConfigIni(const UnwritableConfigIni&) = delete;
    UnwritableConfigIni& operator=(const UnwritableConfigIni&) = delete;
};

struct LetterSNFixture : NumberPageFixture {
    TKivoLetterSN* sn = nullptr;
    TPLetterSNDesigned* design = nullptr;
    void SetUp() override {
        NumberPageFixture::SetUp();
        sn = new TKivoLetterSN(&page);
        design = dynamic_cast<TPLetterSNDesigned*>(sn->DesignObject());
        ASSERT_NE(design, nullptr);
    }
    QString Key() const { return sn->GetID().trimmed().toUpper(); }
};

TEST_F(LetterSNFixture, NewWaybillNumberHasItsDefaultsAndFaces) {
    EXPECT_TRUE(sn->text().isEmpty());
    EXPECT_EQ(sn->size(), QSize(120, 30));
    EXPECT_EQ(sn->EditLabel()->Caption(), QStringLiteral("快递单号存档存档: 算法-->标准: 顺序+1"));
    EXPECT_EQ(sn->Hint(), QStringLiteral("每次打印，单号自动生成 算法-->标准: 顺序+1"));
    EXPECT_TRUE(sn->ShowHint());
    EXPECT_EQ(sn->EditLabel()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(sn->TextStyle(), 1);
    EXPECT_EQ(sn->LetterSNType(), LSTStd);
    EXPECT_FALSE(sn->AutoEmpty());
    EXPECT_FALSE(sn->BoAbc());
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetFontColor(), clBlack);
    EXPECT_EQ(design->GetDbStoreFlag(), 31);
    EXPECT_EQ(design->GetStoreKind(), dsvString);
    EXPECT_TRUE(design->HasStoreValue(0));
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    EXPECT_EQ(ElementClassName(sn), QStringLiteral("TKivoLetterSN"));
    EXPECT_EQ(FindElementById(sn->GetID()), sn);
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::NumberElement));
    sn->setObjectName(QStringLiteral("KivoLetterSN2"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("文字标签控件2"));
    // It prints nothing: the number goes with the stored record.
    EXPECT_EQ(sn->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(sn->GetPrintData()->GetPrintItem(0), nullptr);

    EXPECT_EQ(PropertyNames(TPLetterSNDesigned::StaticClassType()),
              QStringList({"TextStyle", "FontName", "FontSize", "FontBold", "FontItalic", "FontUnderLine",
                           "FontStrikeOut", "Top", "Left", "Height", "Width", "FontExtStyle", "ControlName",
                           "ControlId", "FontColor", "AutoEmpty", "BoAbc", "LetterSNType", "DbStoreFlag"}));
    EXPECT_EQ(PropertyNames(TKivoLetterSN::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "BoAppendDate", "BoAppendTime", "AppendTimeSec",
                           "RandAppendTimeSec", "AutoEmpty", "SNLength", "BoAbc", "PaperIndex", "LetterSNType"}));
    const TTypeInfo& type = GetPropInfo(*design, "LetterSNType")->PropType();
    EXPECT_EQ(type.Name(), QStringLiteral("TLetterSNType"));
    EXPECT_EQ(type.UnitName(), QStringLiteral("PLetterSN"));
}

TEST_F(LetterSNFixture, EachPrintAdvancesTheNumberAndArchivesIt) {
    struct Case {
        const char* current;
        const char* next;
    };
    const Case cases[] = {
        {"SF1000000099", "SF1000000100"},  // head SF1000, tail 000099
        {"999999", "1000000"},             // grows past its length
        {"SF999999", "SF1000000"},
        {"0099", "0100"},
        {"7", "8"},
        {"", "1"},
        {"AB12A456", "AB000001"},  // a tail that is no number starts again at 1
        {"AB", "01"},
        {"+12345", "000001"},  // signs are not digits of a waybill number
        {"12345-", "000001"},
        {"１２３", "001"},  // nor are full-width digits
    };
    for (const Case& c : cases) {
        const QString current = QString::fromUtf8(c.current);
        const QString next = QString::fromUtf8(c.next);
        EXPECT_EQ(NextStandardWaybillNumber(current), next) << c.current;
        sn->setText(current);
        ASSERT_TRUE(design->AdvanceNumber()) << c.current;
        EXPECT_EQ(sn->text(), next) << c.current;
        EXPECT_EQ(Archived(Key()), next) << c.current;
        EXPECT_TRUE(design->LastAdvanceError().isEmpty());
    }
    // The face's step is the same.
    sn->setText(QStringLiteral("41"));
    design->NextValue();
    EXPECT_EQ(sn->text(), QStringLiteral("42"));
    EXPECT_EQ(Archived(Key()), QStringLiteral("42"));
}

TEST_F(LetterSNFixture, ArchiveKeyIsTheUpperCasedTrimmedId) {
    design->SetControlId(QStringLiteral(" 0123456789abcdef0123456789abcdef "));
    ASSERT_EQ(sn->GetID(), QStringLiteral(" 0123456789abcdef0123456789abcdef "));
    sn->setText(QStringLiteral("100"));
    ASSERT_TRUE(design->AdvanceNumber());
    EXPECT_EQ(Archived(QStringLiteral("0123456789ABCDEF0123456789ABCDEF")), QStringLiteral("101"));
}

TEST_F(LetterSNFixture, AutoEmptyClearsAndBoAbcKeepsWithoutAnArchiveEntry) {
    sn->setText(QStringLiteral("SF0001"));
    ASSERT_TRUE(SetEnumProp(*design, "AutoEmpty", "True"));
    ASSERT_TRUE(design->AdvanceNumber());
    EXPECT_TRUE(sn->text().isEmpty());
    EXPECT_EQ(Archived(Key()), QStringLiteral("<none>"));

    ASSERT_TRUE(SetEnumProp(*design, "AutoEmpty", "False"));
    ASSERT_TRUE(SetEnumProp(*design, "BoAbc", "True"));
    sn->setText(QStringLiteral("SF0001"));
    ASSERT_TRUE(design->AdvanceNumber());
    EXPECT_EQ(sn->text(), QStringLiteral("SF0001"));
    EXPECT_EQ(Archived(Key()), QStringLiteral("<none>"));

    // Typing: digits only, any character with BoAbc.
    EXPECT_EQ(sn->validator(), nullptr);
    ASSERT_TRUE(SetEnumProp(*design, "BoAbc", "False"));
    ASSERT_NE(sn->validator(), nullptr);
    QString typed = QStringLiteral("12A");
    int at = 0;
    EXPECT_EQ(sn->validator()->validate(typed, at), QValidator::Invalid);
    typed = QStringLiteral("0123");
    EXPECT_EQ(sn->validator()->validate(typed, at), QValidator::Acceptable);
}

TEST_F(LetterSNFixture, FailedArchiveWriteIsReportedAndTheNumberStays) {
    DayLog log(QDate(2023, 7, 14));
    sn->setText(QStringLiteral("SF1000000099"));
    {
        UnwritableConfigIni unwritable;
        EXPECT_FALSE(design->AdvanceNumber());
        EXPECT_EQ(sn->text(), QStringLiteral("SF1000000099"));
        EXPECT_TRUE(design->LastAdvanceError().contains(QStringLiteral("SF1000000100")));
        // The face's step fails the same way, and raises so that the print run stops.
        EXPECT_THROW(design->NextValue(), std::runtime_error);
        EXPECT_EQ(sn->text(), QStringLiteral("SF1000000099"));
    }
    EXPECT_EQ(log.LinesWith(QStringLiteral("SF1000000100 未能存档")).size(), 2u);
    EXPECT_EQ(Archived(Key()), QStringLiteral("<none>"));

    // Once the file can be written again the same number is the next one.
    ASSERT_TRUE(design->AdvanceNumber());
    EXPECT_EQ(sn->text(), QStringLiteral("SF1000000100"));
    EXPECT_EQ(Archived(Key()), QStringLiteral("SF1000000100"));
    EXPECT_TRUE(design->LastAdvanceError().isEmpty());
}

TEST_F(LetterSNFixture, StoredValueIsTheNumberText) {
    sn->setText(QStringLiteral("SF123"));
    TDataStoreValue v;
    design->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvString);
    EXPECT_EQ(v.AsString, QStringLiteral("SF123"));

    struct Case {
        int kind;
        const char* text;
        int integer;
        const char* want;
    };
    for (const Case& c : {Case{dsvString, "YT88001", 0, "YT88001"}, Case{dsvInteger, "", 4711, "4711"},
                          Case{dsvFloat, "999", 0, "4711"}, Case{0, "999", 0, "4711"}}) {
        TDataStoreValue in;
        in.Kind = c.kind;
        in.AsString = QString::fromUtf8(c.text);
        in.AsInteger = c.integer;
        design->SetStoreValue(in);
        EXPECT_EQ(sn->text(), QString::fromUtf8(c.want)) << c.kind;
    }
    TDataStoreValue huge;
    huge.Kind = dsvString;
    huge.AsString = QString(100000, QLatin1Char('9'));
    design->SetStoreValue(huge);
    EXPECT_EQ(sn->text(), QStringLiteral("4711"));
}

}  // namespace
