#pragma once
// What the print-run tests share: a waybill template made as the designer makes one (a
// text entry, a serial with a barcode that follows it, a date, a background picture),
// stored and opened as the main window opens it; reading rows back; and the outside
// PDF and barcode tools.
#include "../library/LibraryTestDb.h"

#include "app/library/TemplateOpener.h"
#include "app/library/TemplateRunSettings.h"

#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/segments/SerialSegment.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/PrintEngine.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/dialogs/FrmRePrintCommUtils.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/options/PrintEngineOptions.h"

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace printrun_test {

inline const QString kTemplateId = QStringLiteral("00112233445566778899AABBCCDDEEFF");
inline const QString kEntryText = QStringLiteral("张三,上海");

struct TemplateOptions {
    int BarcodeType = bcCode128B;
    bool BarcodeFollowsSerial = true;
    QString BarcodeText;  // when it follows nothing
    int EntryStoreNo = 1;
    bool Background = true;
};

struct WaybillTexts {
    QString Xml;
    QString SerialId;
    QString BarcodeId;
    QString EntryId;
};

// The serial shows counter 0 in six digits, one step after every print.
inline void UseCounterSerial(TProductSerial& serial) {
    TSerialSegment counter;
    counter.SetKind(sskCounter);
    counter.SetCounterIndex(0);
    counter.SetDisplayLength(6);
    counter.SetSegmentName(QStringLiteral("计数器"));
    counter.SetAutoIncrement(true);
    serial.SerialDesign()->SetSegmentCount(1);
    serial.SerialDesign()->SetSegment(counter, 0);
}

// The template's page text, made on a designer page of its own.
inline WaybillTexts WaybillXml(const TemplateOptions& o = {}) {
    DesignerModeFlag = true;
    WaybillTexts out;
    {
        QScrollArea host;
        TEditPanels page(&host);
        page.SetTitle(QStringLiteral("运单"));
        // 100 x 50 mm at 96 dpi: the page scales by exactly 1.
        QImage picture(378, 189, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (o.Background) page.SetImageData(GraphicToBase64Text(picture));
        auto make = [&](const char* cls, QRect r) {
            QWidget* w = CreateElementByClassName(QString::fromLatin1(cls), page.DesignPanel());
            w->setGeometry(r);
            return w;
        };
        auto* entry = static_cast<TKIVOEdit*>(make("TKIVOEdit", QRect(10, 10, 200, 24)));
        entry->setText(kEntryText);
        queryFace<IKIVODBStore>(entry->GetDesign())->SetDbStoreFlag(o.EntryStoreNo);
        auto* serial = static_cast<TProductSerial*>(make("TProductSerial", QRect(10, 40, 120, 24)));
        UseCounterSerial(*serial);
        queryFace<IKIVODBStore>(serial->GetDesign())->SetDbStoreFlag(2);
        auto* barcode = static_cast<TKivo1dCode*>(make("TKivo1dCode", QRect(150, 40, 210, 90)));
        auto* bc = dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject());
        bc->SetBarCode1DType(o.BarcodeType);
        if (o.BarcodeFollowsSerial)
            bc->SetDateLinkId(serial->GetID());
        else
            bc->SetBarCodeText(o.BarcodeText);
        auto* date = static_cast<TPCustomDateEdit*>(make("TKIVODateEdit", QRect(10, 150, 200, 24)));
        date->SetBoNow(false);
        date->SetDate(QDate(2015, 9, 3));
        queryFace<IKIVODBStore>(date->GetDesign())->SetDbStoreFlag(3);
        out.Xml = BuildTemplateXml(page);
        out.SerialId = serial->GetID();
        out.EntryId = entry->GetID();
        out.BarcodeId = o.BarcodeFollowsSerial ? barcode->GetID() : QString();
    }
    DesignerModeFlag = false;
    return out;
}

// The page settings; a barcode that follows the serial is bound to it (kind 3).
// extra: further keys (the entry's binding to a data source).
inline QString WaybillSettings(const WaybillTexts& texts, const QList<QPair<QString, QString>>& extra = {}) {
    QList<QPair<QString, QString>> pairs = {{"REALWIDTH", "100"},      {"REALHEIGHT", "50"}, {"PRINTLEFT", "0"},
                                            {"PRINTTOP", "0"},         {"REALTYPE", "1"},    {"PrintPaperWidth", "100"},
                                            {"PrintPaperHeight", "50"}};
    if (!texts.BarcodeId.isEmpty()) {
        pairs.append({DataBindKey(texts.BarcodeId, QStringLiteral("DataBindType")), QStringLiteral("3")});
        pairs.append({DataBindKey(texts.BarcodeId, QStringLiteral("DataBindName")), texts.SerialId});
    }
    pairs.append(extra);
    return library_test::SettingsXml(pairs);
}

// The template stored and opened on a page area of the test's own.
class OpenedWaybill {
public:
    explicit OpenedWaybill(const TemplateOptions& o = {}) {
        library_test::AddCategory(1, QStringLiteral("R1"), QStringLiteral("RPNULL"), QStringLiteral("全部模板"));
        const WaybillTexts texts = WaybillXml(o);
        library_test::AddTemplate(2, kTemplateId, QStringLiteral("R1"), QStringLiteral("运单"), texts.Xml,
                                  WaybillSettings(texts));
        TTemplateRunControls run;
        run.PageArea = &area_;
        opener_ = std::make_unique<TTemplateOpener>(run);
        opener_->OpenTemplate(2, kTemplateId, QStringLiteral("运单"));
        // What the operator enters on the run-time page.
        if (auto* entry = Find<TKIVOEdit>()) entry->setText(kEntryText);
        if (auto* date = Find<TPCustomDateEdit>()) date->SetDate(QDate(2015, 9, 3));
    }
    // The first element of the class on the run-time page.
    template <class T>
    static T* Find() {
        TElementList& list = ActiveElementList();
        for (int i = 0; i < list.Count(); ++i)
            if (auto* element = dynamic_cast<T*>(list.Item(i))) return element;
        return nullptr;
    }
    TEditPanels* Page() const { return opener_->CurrentPage; }
    TTemplateOpener& Opener() { return *opener_; }

private:
    QScrollArea area_;
    std::unique_ptr<TTemplateOpener> opener_;
};

inline QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
    const QVariant v = q->IsEmpty() ? QVariant() : q->Field(0).Value();
    FreeFireBirdQuery(q);
    return v;
}
inline int Rows(const QString& table) { return Scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
inline qint64 Counter0() {
    return Scalar(QStringLiteral("select gen_id(GEN_PP_APP_ID_1, 0) from rdb$database")).toLongLong();
}
inline void SetCounter0(qint64 value) {
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral("ALTER SEQUENCE GEN_PP_APP_ID_1 RESTART WITH %1").arg(value)));
}

// The print tests' start on a library emptied of templates, rows and bound sources, the
// print engine installed and the paper fed to the page's size; and their end.
inline void EmptyPrintTables() {
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData", "PP_PrintHistory", "PP_EXT_BARCODE",
                              "PP_PrintDataChache", "PP_DataBind"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
}
inline void StartPrinting() {
    GetConfigIni().EraseSection("histroy");
    InstallPrintEngine();
    AutoPaperFeed = true;
}
inline void EndPrinting() {
    ResetPrintEngineOptions();
    AutoPaperFeed = false;
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

// A counter-0 serial as the waybill shows it.
inline QString Serial(int n) { return QStringLiteral("%1").arg(n, 6, 10, QChar('0')); }

// The range dialog of the next continuous run confirmed from the first row, then yes
// answers to that many go-ahead prompts.
inline void QueueRangeAndYes(TRecordingMessageBoxBackend& boxes, int yes) {
    boxes.QueueDialog([](QDialog& dialog) {
        auto* range = dynamic_cast<TFrmPrintType*>(&dialog);
        ASSERT_NE(range, nullptr);
        ASSERT_TRUE(range->XRadioButton1->isChecked());
        range->cySpeedButton1->click();
    });
    for (int i = 0; i < yes; ++i) boxes.QueueAnswer(IDYES);
}

// Each print record's first two values ("entry/serial"), in the order they were stored.
inline QStringList StoredRecordValues() {
    QStringList out;
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), "select VALUE_1, VALUE_2 from PP_EXT_BARCODE order by ID"));
    for (; !q->Eof(); q->Next()) out << q->Field(0).AsString() + "/" + q->Field(1).AsString();
    FreeFireBirdQuery(q);
    return out;
}

// Copies across, then down, each cell a width and height in millimetres.
inline void UseLayout(TTemplateRunSettings& settings, int across, int widthMm, int down, int heightMm) {
    settings.UserPrintLayout = true;
    settings.PrintXCount = across;
    settings.PrintXWidth = widthMm;
    settings.PrintYCount = down;
    settings.PrintYWidth = heightMm;
}

// The repeat dialog of the next repeat answers count and 确定.
inline void QueueRepeatCount(TRecordingMessageBoxBackend& boxes, int count) {
    boxes.QueueDialog([count](QDialog& dialog) {
        auto* form = dynamic_cast<TFrmRePrintComm*>(&dialog);
        ASSERT_NE(form, nullptr);
        form->RP_edit1->setValue(count);
        form->XOk1->click();
    });
}

// The next printer chooser picks queue; before runs just before it is confirmed.
inline void QueueChoice(TRecordingMessageBoxBackend& boxes, const QString& queue, std::function<void()> before = {}) {
    boxes.QueueDialog([queue, before](QDialog& dialog) {
        auto* chooser = dynamic_cast<TFrmPrint*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        const auto found = chooser->XListBox1->findItems(queue, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser->XListBox1->setCurrentItem(found.front());
        if (before) before();
        chooser->XOk1->click();
    });
}

// The message boxes shown, as "caption|text".
inline QStringList MessagesShown(const std::vector<TRecordingMessageBoxBackend::Request>& requests) {
    QStringList out;
    for (const auto& r : requests)
        if (r.RequestKind == TRecordingMessageBoxBackend::Request::Kind::Message) out << r.Caption + "|" + r.Text;
    return out;
}

struct ProcessResult {
    int Code = -1;
    QByteArray Out;
};
inline ProcessResult RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    ProcessResult r;
    if (!p.waitForFinished(60000)) return r;
    r.Code = p.exitCode();
    r.Out = p.readAllStandardOutput();
    return r;
}

}  // namespace printrun_test
