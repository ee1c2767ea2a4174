// The designer worked as a user works it, with the mouse and the keyboard on the real
// widgets: placing, moving and sizing elements, the barcode page, the size list, typed,
// refused and chosen grid values, the date link picker, saving with the button and
// reopening what was saved.
#include "designer/window/FrmDesign.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/pages/DesignOptionArea.h"
#include "designer/window/DesignInspectorView.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignHandles.h"
#include "elements/design/DesignSelector.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/reflection/PropAccess.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kDate1 = QStringLiteral("D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1");
const QString kDate2 = QStringLiteral("D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2D2");
const QString kDate3 = QStringLiteral("D3D3D3D3D3D3D3D3D3D3D3D3D3D3D3D3");
const QString kDateX = QStringLiteral("EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE");
const QString kDateY = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");

QString Page(const QString& elements) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           elements +
           QStringLiteral(
               "<DBID VALUE=\"0123456789ABCDEF0123456789ABCDEF\" TYPE=\"CHAR\"/>"
               "<Title VALUE=\"快递单\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

// A date element at (left, top), following the element of linkId when one is given.
QString DateNode(const QString& id, int left, int top, const QString& linkId = {}) {
    return QStringLiteral(
               "<TKIVODateEdit TYPE=\"CLASS\"><ControlId VALUE=\"%1\" TYPE=\"CHAR\"/><ALeft VALUE=\"%2\" TYPE=\"NUM\"/>"
               "<ATop VALUE=\"%3\" TYPE=\"NUM\"/><AWidth VALUE=\"180\" TYPE=\"NUM\"/>"
               "<AHeight VALUE=\"30\" TYPE=\"NUM\"/>%4</TKIVODateEdit>")
        .arg(id)
        .arg(left)
        .arg(top)
        .arg(linkId.isEmpty() ? QString() : QStringLiteral("<DateLinkId VALUE=\"%1\" TYPE=\"CHAR\"/>").arg(linkId));
}

IKIVOElment* ElementOf(QWidget* control) { return dynamic_cast<IKIVOElment*>(control); }
TPersistent* DesignOf(QWidget* control) { return ElementOf(control)->GetDesign()->GetObject(); }
QString CaptionOf(QWidget* control) { return ElementOf(control)->GetDesign()->GetHelpText(); }
int MaxCharLen(QWidget* edit) {
    return static_cast<int>(GetOrdProp(*DesignOf(edit), QStringLiteral("MaxCharLen")).value_or(-1));
}

// What the callbacks were handed; the page callback answers as told.
struct TSaveSink {
    std::vector<QString> pages;
    std::vector<QString> settings;
    bool pageOk = true;
    void Attach(TFrmDesign& form) {
        form.OnSaveTemplate = [this](const QString& text, const QString&, bool) {
            pages.push_back(text);
            return TDesignSaveResult{pageOk, pageOk ? QString() : QStringLiteral("磁盘已满")};
        };
        form.OnSaveSettings = [this](const QString& text, const QString&, bool) {
            settings.push_back(text);
            return TDesignSaveResult{};
        };
    }
};

// One designer window, shown, with a template open and worked by mouse and keyboard.
class TDesignerUser {
public:
    TDesignerUser(TSaveSink& sink, const QString& xml) : form(std::make_unique<TFrmDesign>()) {
        sink.Attach(*form);
        form->SavedSettingsXml = QStringLiteral("<Root/>");
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        TEditPanels* page = form->OpenTemplate(xml);
        EXPECT_NE(page, nullptr);
        if (page) form->SavedTemplateXml = BuildTemplateXml(*page);
        QApplication::processEvents();
    }

    TKIVODesignPanel* Panel() const { return form->DesignPage()->DesignPanel(); }

    // The mouse on the page: each press goes to the widget under it, which keeps the
    // mouse until the release.
    void Press(const QPoint& at) {
        QWidget* w = Panel()->childAt(at);
        grabber_ = w ? w : Panel();
        QTest::mousePress(grabber_, Qt::LeftButton, {}, grabber_->mapFrom(Panel(), at));
    }
    void Drag(const QPoint& from, const QPoint& to) {
        Press(from);
        QTest::mouseMove(grabber_, grabber_->mapFrom(Panel(), (from + to) / 2));
        QTest::mouseMove(grabber_, grabber_->mapFrom(Panel(), to));
        QTest::mouseRelease(grabber_, Qt::LeftButton, {}, grabber_->mapFrom(Panel(), to));
    }
    void Click(const QPoint& at) { Drag(at, at); }
    void Select(QWidget* element) { Click(element->geometry().topLeft() + QPoint(4, 4)); }
    // The palette button, then a drag on the page; answers the element placed.
    QWidget* Place(const char* button, const QPoint& from, const QPoint& to) {
        QTest::mouseClick(form->findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        Drag(from, to);
        return form->CurrentControl();
    }
    // The bottom-right grip of the selected element.
    QPoint SizeGrip() const {
        const TJvDesignHandle* bottom = form->Surface()->Selector()->Frame(0)->EdgeWindow(TJvDesignHandles::Bottom);
        return bottom->pos() + bottom->GripRects().at(2).center();
    }

    // Opens a drop-down list with the mouse, types the entry into the open list to reach
    // it and takes it with Enter.
    static void Choose(QComboBox* box, const QString& entry) {
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible());
        QTest::keyClicks(view, entry);
        EXPECT_EQ(view->currentIndex().data().toString(), entry);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(view->isVisible());
    }
    // Clicks a check box on its box rather than somewhere on its row.
    static void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    // ---- the property grid -------------------------------------------------------------
    TKIVOPInspector* Grid() const { return dynamic_cast<TDesignInspectorView&>(form->ObjectView()).Grid(); }
    TJvCustomInspectorItem* Row(const QString& caption) const {
        for (int i = 0; i < Grid()->VisibleCount(); ++i)
            if (Grid()->VisibleItems(i)->DisplayName() == caption) return Grid()->VisibleItems(i);
        return nullptr;
    }
    // Clicks the row's name and answers its in-place editor.
    QLineEdit* OpenRow(const QString& caption) {
        TJvCustomInspectorItem* row = Row(caption);
        EXPECT_NE(row, nullptr) << caption.toStdString();
        if (!row) return nullptr;
        Grid()->ScrollInView(row);
        Grid()->viewport()->grab();  // a paint gives every listed row its rectangles
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, row->Rects(iprName).center());
        EXPECT_EQ(Grid()->Selected(), row) << caption.toStdString();
        auto* editor = qobject_cast<QLineEdit*>(row->EditCtrl());
        EXPECT_NE(editor, nullptr) << caption.toStdString();
        return editor;
    }
    // Replaces the row's text, typed key by key or pasted at once, and presses Enter;
    // answers the editor's text.
    QString Type(const QString& caption, const QString& text, bool paste = false) {
        QLineEdit* editor = OpenRow(caption);
        if (!editor) return {};
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, text);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        return editor->text();
    }
    // Opens the row's list with Alt+Down and clicks the entry; answers the list's entries.
    QStringList ChooseInRow(const QString& caption, const QString& entry) {
        QLineEdit* editor = OpenRow(caption);
        if (!editor) return {};
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
        TJvCustomInspectorItem* row = Grid()->Selected();
        EXPECT_TRUE(row->DroppedDown()) << caption.toStdString();
        TJvInspectorListBox* list = row->ListBox();
        if (!list) return {};
        QStringList entries;
        QListWidgetItem* chosen = nullptr;
        for (int i = 0; i < list->count(); ++i) {
            entries << list->item(i)->text();
            if (list->item(i)->text() == entry) chosen = list->item(i);
        }
        EXPECT_NE(chosen, nullptr) << entry.toStdString();
        if (chosen) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chosen).center());
        EXPECT_FALSE(row->DroppedDown());
        QApplication::processEvents();
        return entries;
    }

    std::unique_ptr<TFrmDesign> form;

private:
    QWidget* grabber_ = nullptr;
};

class DesignerEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesignElementList().Clear();
        DesignerModeFlag = true;
        PendingAddClass().clear();
    }
    void TearDown() override {
        DesignerModeFlag = false;
        DesignElementList().Clear();
    }
    // The texts of the boxes shown since the given count.
    QStringList BoxesSince(std::size_t from) const {
        QStringList texts;
        for (std::size_t i = from; i < boxes.Requests().size(); ++i) texts << boxes.Requests()[i].Text;
        return texts;
    }

    TScopedRecordingMessageBoxes boxes;
    TSaveSink sink;
};

TEST_F(DesignerEndToEndTest, EveryEditSurvivesSaveAndReopen) {
    auto user = std::make_unique<TDesignerUser>(sink, Page(DateNode(kDate1, 20, 300) + DateNode(kDate2, 260, 300)));
    TFrmDesign& form = *user->form;

    // Place a text entry (dragged out) and a barcode (a plain click, its own size).
    QWidget* edit = user->Place("EditBtn", QPoint(40, 40), QPoint(200, 70));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(ElementClassName(edit), QStringLiteral("TKIVOEdit"));
    QWidget* barcode = user->Place("PKivo1dCodeBtn", QPoint(300, 40), QPoint(300, 40));
    ASSERT_NE(barcode, nullptr);
    ASSERT_NE(barcode, edit);
    EXPECT_EQ(ElementClassName(barcode), QStringLiteral("TKivo1dCode"));
    EXPECT_EQ(barcode->pos(), QPoint(300, 40));

    // Move the entry; size the barcode by its corner grip. Drags go in steps of four
    // pixels; the screen's cursor may land a pixel or two off vertically.
    user->Select(edit);
    user->Drag(QPoint(60, 50), QPoint(100, 90));
    EXPECT_EQ(edit->x(), 80);
    EXPECT_NEAR(edit->y(), 80, 2);
    EXPECT_EQ(edit->width(), 160);
    user->Select(barcode);
    const QSize barcodeBefore = barcode->size();
    const QPoint grip = user->SizeGrip();
    user->Drag(grip, grip + QPoint(32, 20));  // whole drag steps
    EXPECT_EQ(barcode->pos(), QPoint(300, 40));
    EXPECT_EQ(barcode->width(), barcodeBefore.width() + 32);
    EXPECT_NEAR(barcode->height(), barcodeBefore.height() + 20, 2);

    // The barcode's type and check digit on its page (the grid lists neither).
    TDesignOptionArea& area = *form.OptionArea;
    ASSERT_TRUE(area.Ext1DBarCodeDesignedPanel->isVisible());
    QTest::mouseClick(area.Rg_1DBarCode->Button(6), Qt::LeftButton);  // Code128B
    TDesignerUser::Tick(area.CB_1DBarCodeCheckSum);
    auto* barcodeFace = queryFace<IKivo1dBarCodeDesign>(DesignOf(barcode));
    ASSERT_NE(barcodeFace, nullptr);
    EXPECT_EQ(barcodeFace->GetBarCode1DType(), 6);
    EXPECT_TRUE(barcodeFace->GetBarCode1DCheckSum());

    // The entry's font size through the size list, which then follows the selection.
    user->Select(edit);
    auto* editText = queryFace<IKIVOTextDesign>(DesignOf(edit));
    ASSERT_NE(editText, nullptr);
    EXPECT_EQ(form.FontSizeCombobox->currentText(), QString::number(editText->GetFontSize()));
    TDesignerUser::Choose(form.FontSizeCombobox, QStringLiteral("12"));
    EXPECT_EQ(editText->GetFontSize(), 12);
    user->Select(barcode);
    EXPECT_EQ(area.Rg_1DBarCode->ItemIndex(), 6);

    // A typed length; a number out of range and a text are refused with the grid's
    // message, and Escape gives the editor the kept value back.
    user->Select(edit);
    const QString length = QStringLiteral("最大输入长度(0为不限)");
    EXPECT_EQ(user->Type(length, QStringLiteral("40")), QStringLiteral("40"));
    EXPECT_EQ(MaxCharLen(edit), 40);
    struct Refused {
        const char* typed;
        const char* message;
    };
    const Refused refused[] = {
        {"99999999999", "Value 99999999999 out of range -2147483648..2147483647."},
        {"abc", "'abc' is not a valid integer value"},
    };
    for (const Refused& r : refused) {
        const std::size_t shown = boxes.Requests().size();
        EXPECT_EQ(user->Type(length, QString::fromLatin1(r.typed), true), QString::fromLatin1(r.typed)) << r.typed;
        const QStringList messages = BoxesSince(shown);
        // Refused while typed, the text is not refused a second time on Enter.
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(r.message)}) << r.typed;
        EXPECT_EQ(MaxCharLen(edit), 40) << r.typed;
        QLineEdit* editor = qobject_cast<QLineEdit*>(user->Grid()->Selected()->EditCtrl());
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(editor->text(), QStringLiteral("40")) << r.typed;
    }

    // A date style from its list, and the first date made to follow the second.
    auto* date1 = dynamic_cast<TPCustomDateEdit*>(FindElementById(kDate1));
    auto* date2 = dynamic_cast<TPCustomDateEdit*>(FindElementById(kDate2));
    ASSERT_NE(date1, nullptr);
    ASSERT_NE(date2, nullptr);
    user->Select(date1);
    ASSERT_EQ(form.CurrentControl(), date1);
    user->ChooseInRow(QStringLiteral("日期格式"), QStringLiteral("英文字母风格"));
    EXPECT_EQ(date1->DateStyle(), DSENChar);
    const QStringList offered = user->ChooseInRow(QStringLiteral("关联日期组件"), CaptionOf(date2));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("无"), CaptionOf(date2)})) << "not itself, no other kinds";
    EXPECT_EQ(date1->Link(), date2);
    EXPECT_EQ(user->Row(QStringLiteral("关联日期组件"))->GetDisplayValue(), CaptionOf(date2));

    // Save with the button: the callbacks get both texts and the page counts as saved.
    const std::size_t shown = boxes.Requests().size();
    QTest::mouseClick(form.ToolButton13, Qt::LeftButton);
    ASSERT_EQ(sink.pages.size(), 1u);
    ASSERT_EQ(sink.settings.size(), 1u);
    EXPECT_EQ(form.SavedTemplateXml, sink.pages[0]);
    EXPECT_FALSE(form.HasUnsavedChanges());
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(BoxesSince(shown).isEmpty()) << BoxesSince(shown).join(QLatin1Char('|')).toStdString();

    const QString editId = ElementOf(edit)->GetID();
    const QString barcodeId = ElementOf(barcode)->GetID();
    const QRect editRect = edit->geometry();
    const QRect barcodeRect = barcode->geometry();
    user.reset();
    DesignElementList().Clear();

    // A new window shows every change, and saving it unchanged gives the same text.
    TDesignerUser again(sink, sink.pages[0]);
    QWidget* edit2 = FindElementById(editId);
    QWidget* barcode2 = FindElementById(barcodeId);
    auto* date1b = dynamic_cast<TPCustomDateEdit*>(FindElementById(kDate1));
    ASSERT_NE(edit2, nullptr);
    ASSERT_NE(barcode2, nullptr);
    ASSERT_NE(date1b, nullptr);
    EXPECT_EQ(edit2->geometry(), editRect);
    EXPECT_EQ(barcode2->geometry(), barcodeRect);
    EXPECT_EQ(queryFace<IKIVOTextDesign>(DesignOf(edit2))->GetFontSize(), 12);
    EXPECT_EQ(MaxCharLen(edit2), 40);
    EXPECT_EQ(date1b->DateStyle(), DSENChar);
    EXPECT_EQ(date1b->Link(), FindElementById(kDate2));
    auto* barcodeFace2 = queryFace<IKivo1dBarCodeDesign>(DesignOf(barcode2));
    EXPECT_EQ(barcodeFace2->GetBarCode1DType(), 6);
    EXPECT_TRUE(barcodeFace2->GetBarCode1DCheckSum());
    again.Select(barcode2);
    EXPECT_EQ(again.form->OptionArea->Rg_1DBarCode->ItemIndex(), 6);
    EXPECT_TRUE(again.form->OptionArea->CB_1DBarCodeCheckSum->isChecked());
    again.Select(edit2);
    EXPECT_EQ(again.form->FontSizeCombobox->currentText(), QStringLiteral("12"));

    QTest::mouseClick(again.form->ToolButton13, Qt::LeftButton);
    ASSERT_EQ(sink.pages.size(), 2u);
    EXPECT_EQ(sink.pages[1], sink.pages[0]);
}

TEST_F(DesignerEndToEndTest, AFailedSaveIsShownAndTheNextCloseAsksAgain) {
    TDesignerUser user(sink, Page(QString()));
    TFrmDesign& form = *user.form;
    ASSERT_NE(user.Place("EditBtn", QPoint(40, 40), QPoint(200, 70)), nullptr);
    const QString loaded = form.SavedTemplateXml;

    sink.pageOk = false;
    QTest::mouseClick(form.ToolButton13, Qt::LeftButton);
    ASSERT_EQ(sink.pages.size(), 1u);
    EXPECT_TRUE(sink.settings.empty());
    EXPECT_EQ(BoxesSince(0), QStringList{QStringLiteral("模板保存失败：磁盘已满")});
    EXPECT_EQ(form.SavedTemplateXml, loaded);
    EXPECT_TRUE(form.HasUnsavedChanges());

    // Yes to saving on close fails again: the window stays with its edits.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::size_t shown = boxes.Requests().size();
        boxes.Recorder().QueueAnswer(IDYES);
        form.close();
        EXPECT_TRUE(form.isVisible()) << attempt;
        EXPECT_EQ(BoxesSince(shown),
                  (QStringList{QStringLiteral("是否保存修改?"), QStringLiteral("模板保存失败：磁盘已满")}))
            << attempt;
    }
    boxes.Recorder().QueueAnswer(IDNO);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(sink.pages.size(), 3u);
}

TEST_F(DesignerEndToEndTest, LinkPickerRefusesALoopAndEndsOnAStoredCycle) {
    // The second date follows the third, which follows the first; X and Y follow each other.
    TDesignerUser user(
        sink, Page(DateNode(kDate1, 20, 20) + DateNode(kDate2, 20, 70, kDate3) + DateNode(kDate3, 20, 120, kDate1) +
                   DateNode(kDateX, 20, 170, kDateY) + DateNode(kDateY, 20, 220, kDateX)));
    auto* date1 = dynamic_cast<TPCustomDateEdit*>(FindElementById(kDate1));
    QWidget* date2 = FindElementById(kDate2);
    QWidget* date3 = FindElementById(kDate3);
    QWidget* dateX = FindElementById(kDateX);
    ASSERT_NE(date1, nullptr);
    ASSERT_NE(dateX, nullptr);
    ASSERT_EQ(dynamic_cast<TPCustomDateEdit*>(date3)->Link(), date1);
    user.Select(date1);
    ASSERT_EQ(user.form->CurrentControl(), date1);
    const QString linkRow = QStringLiteral("关联日期组件");

    // Following the second would close the loop through the third: refused, naming it.
    const QStringList offered = user.ChooseInRow(linkRow, CaptionOf(date2));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("无"), CaptionOf(date2), CaptionOf(date3), CaptionOf(dateX),
                                    CaptionOf(FindElementById(kDateY))}));
    const QString loop =
        QStringLiteral("错误:\r\n      [%1]已经被设置为关联组件\r\n      不能相互设置为关联组件").arg(CaptionOf(date3));
    ASSERT_FALSE(boxes.Requests().empty());
    for (const auto& box : boxes.Requests()) {
        EXPECT_EQ(box.Text, loop);
        EXPECT_EQ(box.Flags & MB_ICONMASK, MB_ICONERROR);
    }
    EXPECT_EQ(date1->Link(), nullptr);
    EXPECT_EQ(user.Row(linkRow)->GetDisplayValue(), QStringLiteral("无"));

    // X's stored cycle does not pass through the first date: the walk ends and the link holds.
    const std::size_t shown = boxes.Requests().size();
    user.ChooseInRow(linkRow, CaptionOf(dateX));
    EXPECT_TRUE(BoxesSince(shown).isEmpty()) << BoxesSince(shown).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(date1->Link(), dateX);
    user.form->Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(user.Row(linkRow)->GetDisplayValue(), CaptionOf(dateX));
}

}  // namespace
