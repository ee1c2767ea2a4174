// The designer window on a shown window: opening a template, placing elements from the
// palette, moving and sizing them with the mouse, hiding them, saving through the
// callbacks, the close test, the selection's tools and pages, and the timer.
#include "designer/window/FrmDesign.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/items/JvInspectorBooleanItem.h"
#include "designer/pages/DesignBindingGroup.h"
#include "designer/pages/DesignOptionArea.h"
#include "designer/window/DesignInspectorView.h"
#include "designer/window/DesignObjectView.h"
#include "designer/window/DesignPropertyList.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignHandles.h"
#include "elements/design/DesignScrollBox.h"
#include "elements/design/DesignSelector.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "elements/xml/XmlDocument.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QString Template(const QString& elements) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           elements +
           QStringLiteral(
               "<DBID VALUE=\"0123456789ABCDEF0123456789ABCDEF\" TYPE=\"CHAR\"/>"
               "<Title VALUE=\"顺丰面单\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

QString Node(const char* cls, const QString& id, int left, int top, const QString& extra = {}) {
    return QStringLiteral(
               "<%1 TYPE=\"CLASS\"><ControlId VALUE=\"%2\" TYPE=\"CHAR\"/><Left VALUE=\"%3\" TYPE=\"NUM\"/>"
               "<Top VALUE=\"%4\" TYPE=\"NUM\"/><Width VALUE=\"100\" TYPE=\"NUM\"/><Height VALUE=\"30\" TYPE=\"NUM\"/>"
               "%5</%1>")
        .arg(QString::fromLatin1(cls), id)
        .arg(left)
        .arg(top)
        .arg(extra);
}

const QString kLabelId = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
const QString kEditId = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");

QString TwoElementTemplate() {
    return Template(Node("TKIVOLabel", kLabelId, 20, 20) +
                    Node("TKIVOEdit", kEditId, 20, 100, QStringLiteral("<DbStoreFlag VALUE=\"3\" TYPE=\"NUM\"/>")));
}

// What the callbacks were handed, and what they answer.
struct SaveSink {
    std::vector<QString> templates;
    std::vector<QString> settings;
    std::vector<QString> ids;
    bool templateOk = true;
    TDesignSaveEvent Template() {
        return [this](const QString& text, const QString& id, bool flag) {
            EXPECT_FALSE(flag);
            templates.push_back(text);
            ids.push_back(id);
            return TDesignSaveResult{templateOk, templateOk ? QString() : QStringLiteral("数据库已锁定")};
        };
    }
    TDesignSaveEvent Settings() {
        return [this](const QString& text, const QString&, bool) {
            settings.push_back(text);
            return TDesignSaveResult{};
        };
    }
};

class FrmDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesignElementList().Clear();
        DesignerModeFlag = true;
        PendingAddClass().clear();
        form = std::make_unique<TFrmDesign>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        form.reset();
        DesignerModeFlag = false;
        DesignElementList().Clear();
    }

    TEditPanels* Open(const QString& xml) {
        TEditPanels* page = form->OpenTemplate(xml);
        if (page) {
            page->SetLoaded(true);
            form->SavedTemplateXml = BuildTemplateXml(*page);
        }
        return page;
    }
    TKIVODesignPanel* Panel() { return form->DesignPage()->DesignPanel(); }
    QWidget* Element(const QString& id) { return FindElementById(id); }

    QWidget* Receiver(const QPoint& at) {
        QWidget* w = Panel()->childAt(at);
        return w ? w : Panel();
    }
    void Press(const QPoint& at) {
        grabber = Receiver(at);
        QTest::mousePress(grabber, Qt::LeftButton, {}, grabber->mapFrom(Panel(), at));
    }
    void Release(const QPoint& at) { QTest::mouseRelease(grabber, Qt::LeftButton, {}, grabber->mapFrom(Panel(), at)); }
    void Drag(const QPoint& from, const QPoint& to) {
        Press(from);
        QTest::mouseMove(grabber, grabber->mapFrom(Panel(), (from + to) / 2));
        QTest::mouseMove(grabber, grabber->mapFrom(Panel(), to));
        Release(to);
    }
    void Click(const QPoint& at) {
        Press(at);
        Release(at);
    }
    QToolButton* PaletteButton(const char* name) { return form->findChild<QToolButton*>(QString::fromLatin1(name)); }
    QStringList ListedElements() {
        QStringList items;
        for (int i = 0; i < form->Cb_ControlList->count(); ++i) items << form->Cb_ControlList->itemText(i);
        return items;
    }

    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TFrmDesign> form;
    QWidget* grabber = nullptr;
};

TEST_F(FrmDesignTest, OpensATemplateInTwoPassesWithUniqueNames) {
    TEditPanels* page = Open(TwoElementTemplate() + QString());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("设计器"));
    EXPECT_EQ(page->Title(), QStringLiteral("顺丰面单"));
    EXPECT_EQ(page->DBID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_TRUE(Panel()->IsActive());
    EXPECT_FALSE(Panel()->DrawRules());
    QWidget* label = Element(kLabelId);
    QWidget* edit = Element(kEditId);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(20, 100, 100, 30));
    EXPECT_EQ(edit->parentWidget(), Panel());
    const QRegularExpression named(QStringLiteral("_[0-9A-F]{32}$"));
    EXPECT_TRUE(named.match(label->objectName()).hasMatch()) << label->objectName().toStdString();
    EXPECT_NE(label->objectName(), edit->objectName());
    EXPECT_EQ(ListedElements().size(), 2);
}

TEST_F(FrmDesignTest, TextsWithoutAPageOpenNothingAndBadXmlThrows) {
    const QString noPage[] = {QString(), QStringLiteral("   "),
                              QStringLiteral("<Root><TEditPanels TYPE=\"NOCLASS\"/></Root>"),
                              QStringLiteral("<Root/>")};
    for (const QString& xml : noPage) {
        EXPECT_EQ(form->OpenTemplate(xml), nullptr) << xml.toStdString();
        EXPECT_EQ(form->DesignPage(), nullptr);
    }
    EXPECT_THROW(form->OpenTemplate(QStringLiteral("<Root><unclosed></Root>")), TXmlParseError);
    // Without a page, saving hands the settings only and closing still closes.
    SaveSink sink;
    form->OnSaveTemplate = sink.Template();
    form->OnSaveSettings = sink.Settings();
    EXPECT_TRUE(form->SaveTemplate());
    EXPECT_TRUE(sink.templates.empty());
    EXPECT_EQ(sink.settings.size(), 1u);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(FrmDesignTest, PalettePlacesATextEntryAndABarcodeOnce) {
    ASSERT_NE(Open(Template(QString())), nullptr);
    ASSERT_EQ(form->PaletteButtons.size(), 9u);
    EXPECT_EQ(form->PaletteButtons[0]->text(), QStringLiteral("直线"));
    EXPECT_EQ(form->PaletteButtons[8]->text(), QStringLiteral("1维条码"));

    PaletteButton("EditBtn")->click();
    EXPECT_EQ(PendingAddClass(), QStringLiteral("TKIVOEdit"));
    Drag(QPoint(40, 40), QPoint(200, 70));
    EXPECT_TRUE(PendingAddClass().isEmpty());
    ASSERT_EQ(form->Surface()->GetSelected().size(), 1);
    QWidget* edit = form->Surface()->GetSelected().front();
    EXPECT_EQ(ElementClassName(edit), QStringLiteral("TKIVOEdit"));
    // Moves go through the screen's cursor, which may land a pixel or two off vertically.
    EXPECT_EQ(edit->pos(), QPoint(40, 40));
    EXPECT_EQ(edit->width(), 160);
    EXPECT_NEAR(edit->height(), 30, 2);
    EXPECT_EQ(form->CurrentControl(), edit);

    // A plain click on the entry with the barcode chosen places a barcode of its own
    // size at the click point instead of selecting the entry.
    PaletteButton("PKivo1dCodeBtn")->click();
    Click(QPoint(60, 50));
    QWidget* barcode = form->Surface()->GetSelected().front();
    EXPECT_EQ(ElementClassName(barcode), QStringLiteral("TKivo1dCode"));
    EXPECT_EQ(barcode->pos(), QPoint(60, 50));
    EXPECT_EQ(barcode->parentWidget(), Panel());
    // The class is used once: the next click selects.
    Click(QPoint(300, 200));
    Click(QPoint(45, 45));
    EXPECT_EQ(form->Surface()->GetSelected(), QList<QWidget*>{edit});
    EXPECT_EQ(DesignElementList().Count(), 2);
    // Both are in the saved page.
    const QString xml = BuildTemplateXml(*form->DesignPage());
    EXPECT_TRUE(xml.contains(QStringLiteral("<TKIVOEdit TYPE=\"CLASS\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TKivo1dCode TYPE=\"CLASS\">")));
}

TEST_F(FrmDesignTest, MouseMovesAndSizesAnElement) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    QWidget* label = Element(kLabelId);
    Click(QPoint(30, 30));
    ASSERT_EQ(form->Surface()->GetSelected(), QList<QWidget*>{label});
    Drag(QPoint(30, 30), QPoint(70, 60));
    EXPECT_EQ(label->x(), 60);
    EXPECT_NEAR(label->y(), 50, 2);
    EXPECT_EQ(label->size(), QSize(100, 30));

    const TJvDesignHandle* bottom = form->Surface()->Selector()->Frame(0)->EdgeWindow(TJvDesignHandles::Bottom);
    const QPoint grip = bottom->pos() + bottom->GripRects().at(2).center();
    Drag(grip, grip + QPoint(20, 10));
    EXPECT_EQ(label->x(), 60);
    EXPECT_EQ(label->width(), 120);
    EXPECT_NEAR(label->height(), 40, 2);
    EXPECT_NE(BuildTemplateXml(*form->DesignPage()), form->SavedTemplateXml);
}

TEST_F(FrmDesignTest, DeleteHidesAndFormulasOrTheDelKeyRefuse) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    QWidget* edit = Element(kEditId);
    form->ExprEnabled = true;
    form->ExprText = QStringLiteral("%1=1+2;").arg(kEditId.toLower());
    Click(QPoint(30, 110));
    ASSERT_EQ(form->CurrentControl(), edit);

    form->DelBtnClick();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("此组件参与了公式计算，为保证公式的完整性，无法删除此组件"));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("无法操作"));
    EXPECT_EQ(boxes.Requests()[0].Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(edit->isVisible());

    QTest::keyClick(edit, Qt::Key_Delete);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("请使用[删除组件]按钮删除，不支持Del键"));
    EXPECT_TRUE(edit->isVisible());

    form->ExprEnabled = false;
    form->DelBtn->click();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(form->CurrentElement(), nullptr);
    EXPECT_EQ(DesignElementList().IndexOf(edit) >= 0, true) << "hidden, not freed";
    EXPECT_EQ(ListedElements().size(), 1);
    EXPECT_FALSE(BuildTemplateXml(*form->DesignPage()).contains(kEditId));
    EXPECT_TRUE(BuildTemplateXml(*form->DesignPage()).contains(kLabelId));
}

TEST_F(FrmDesignTest, SaveMarksSavedOnlyWhenTheCallbackSucceeded) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    SaveSink sink;
    form->OnSaveTemplate = sink.Template();
    form->OnSaveSettings = sink.Settings();
    form->SavedSettingsXml = QStringLiteral("<Root/>");
    form->SettingsXmlBuilder = [] { return QStringLiteral("<Root><Expr/></Root>"); };
    const QString before = form->SavedTemplateXml;
    Element(kLabelId)->move(200, 200);

    sink.templateOk = false;
    EXPECT_FALSE(form->SaveTemplate());
    ASSERT_EQ(sink.templates.size(), 1u);
    EXPECT_TRUE(sink.settings.empty()) << "nothing more is handed on after a failure";
    EXPECT_EQ(form->SavedTemplateXml, before);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains(QStringLiteral("数据库已锁定")));
    EXPECT_TRUE(form->HasUnsavedChanges());

    // Closing asks; Yes with a failing save keeps the window open, the next close asks again.
    boxes.Recorder().QueueAnswer(IDYES);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("是否保存修改?"));
    EXPECT_EQ(boxes.Requests()[1].Caption, QStringLiteral("提示"));
    EXPECT_EQ(boxes.Requests()[1].Flags, MB_YESNO | MB_ICONQUESTION);

    sink.templateOk = true;
    boxes.Recorder().QueueAnswer(IDYES);
    form->close();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(sink.templates.size(), 3u);
    EXPECT_EQ(sink.ids.back(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(form->SavedTemplateXml, sink.templates.back());
    EXPECT_EQ(form->SavedSettingsXml, QStringLiteral("<Root><Expr/></Root>"));
    EXPECT_FALSE(form->HasUnsavedChanges());
    const size_t asked = std::count_if(boxes.Requests().begin(), boxes.Requests().end(),
                                       [](const auto& r) { return r.Text == QStringLiteral("是否保存修改?"); });
    EXPECT_EQ(asked, 2u);
}

TEST_F(FrmDesignTest, CloseAsksOnlyWhenTheTextsDiffer) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    SaveSink sink;
    form->OnSaveTemplate = sink.Template();
    form->OnSaveSettings = sink.Settings();
    Click(QPoint(30, 30));
    Click(QPoint(30, 110));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxes.Requests().empty()) << "selecting changes nothing";

    form->show();
    Element(kEditId)->resize(150, 30);
    boxes.Recorder().QueueAnswer(IDNO);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(sink.templates.empty());
    EXPECT_EQ(form->CurrentElement(), nullptr);
}

TEST_F(FrmDesignTest, SelectionShowsTheElementsToolsAndPages) {
    ASSERT_NE(Open(TwoElementTemplate() + QString()), nullptr);
    Click(QPoint(30, 30));  // the label
    EXPECT_TRUE(form->FontBoldBtn->isEnabled());
    EXPECT_TRUE(form->AlignButtons[0]->isEnabled());
    EXPECT_FALSE(form->BkColorBtn->isEnabled());
    EXPECT_TRUE(form->RotateButtons[0]->isEnabled());
    EXPECT_TRUE(form->RotateButtons[0]->isChecked());
    EXPECT_FALSE(form->RotateButtons[2]->isVisible());
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("数据绑定(此控件不支持)\r\n请用鼠标选择一个模版上的组件"));
    EXPECT_FALSE(form->GroupBox1->RadioButton1->isVisible());
    EXPECT_FALSE(form->OptionArea->isVisible());
    auto* element = dynamic_cast<IKIVOElment*>(Element(kLabelId));
    const QString caption = element->GetDesign()->GetHelpText();
    EXPECT_EQ(form->StatusPanels[0]->text(), caption + QStringLiteral("[按上方的删除组件按钮删除]"));
    EXPECT_TRUE(form->DelBtn->isEnabled());

    Click(QPoint(30, 110));  // the edit
    EXPECT_TRUE(form->BkColorBtn->isEnabled());
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("数据绑定"));
    EXPECT_TRUE(form->GroupBox1->RadioButton1->isVisible());
    EXPECT_TRUE(form->OptionArea->Extpanel2->isVisible());
    EXPECT_EQ(form->OptionArea->SaveToCombobox->currentIndex(), 3);
    // The save-to list writes the element's store flag.
    form->OptionArea->SaveToCombobox->setCurrentIndex(7);
    EXPECT_EQ(queryFace<IKIVODBStore>(dynamic_cast<IKIVOElment*>(Element(kEditId))->GetDesign()->GetObject())
                  ->GetDbStoreFlag(),
              7);

    // An empty part of the page resets the tools but keeps the element.
    Click(QPoint(400, 300));
    EXPECT_FALSE(form->DelBtn->isEnabled());
    EXPECT_FALSE(form->OptionArea->isVisible());
    EXPECT_EQ(form->CurrentElement(), dynamic_cast<IKIVOElment*>(Element(kEditId)));
}

TEST_F(FrmDesignTest, BarcodeLineAndShapeShowTheirPage) {
    ASSERT_NE(Open(Template(
                  Node("TKivo1dCode", kLabelId, 20, 20, QStringLiteral("<BarCode1DType VALUE=\"14\" TYPE=\"NUM\"/>")) +
                  Node("TKivoShape", kEditId, 20, 100, QStringLiteral("<FullFill VALUE=\"True\" TYPE=\"ENUM\"/>")))),
              nullptr);
    Click(QPoint(30, 30));
    const TDesignOptionArea& area = *form->OptionArea;
    EXPECT_TRUE(area.Ext1DBarCodeDesignedPanel->isVisible());
    EXPECT_EQ(area.ExtDesignedPage->currentWidget(), area.Ext1DBarCodeDesignedPanel);
    int visibleTabs = 0;
    for (int i = 0; i < area.ExtDesignedPage->count(); ++i) visibleTabs += area.ExtDesignedPage->isTabVisible(i);
    EXPECT_EQ(visibleTabs, 1);
    EXPECT_TRUE(form->GroupBox1->RadioButton4->isVisible());
    // The tallest page scrolls with the binding group instead of making the window
    // taller than a small screen.
    EXPECT_LE(form->minimumSizeHint().height(), 768);

    Click(QPoint(30, 110));
    EXPECT_EQ(area.ExtDesignedPage->currentWidget(), area.ExtShapeDesignedPanel);
    EXPECT_FALSE(area.FillingPages);
}

TEST_F(FrmDesignTest, BarcodePageWritesEveryValueIntoTheSelectedBarcode) {
    const QString xml = Template(
        Node("TKivo1dCode", kLabelId, 20, 20,
             QStringLiteral(
                 "<BarCode1DType VALUE=\"14\" TYPE=\"NUM\"/><BarCodeSubTextMax VALUE=\"150\" TYPE=\"NUM\"/>")) +
        Node("TKivo1dCode", kEditId, 20, 100, QStringLiteral("<BarCode1DType VALUE=\"3\" TYPE=\"NUM\"/>")));
    ASSERT_NE(Open(xml), nullptr);
    auto face = [this](const QString& id) {
        return queryFace<IKivo1dBarCodeDesign>(dynamic_cast<IKIVOElment*>(Element(id))->GetDesign()->GetObject());
    };
    IKivo1dBarCodeDesign* first = face(kLabelId);
    IKivo1dBarCodeDesign* second = face(kEditId);
    TDesignOptionArea& area = *form->OptionArea;
    Click(QPoint(30, 30));
    ASSERT_EQ(area.Rg_1DBarCode->ItemIndex(), 14);
    EXPECT_EQ(area.CB_1DBarCodePrintSubTextEditMax->value(), 150);

    // Each change writes the whole page: the type with the check digit, text and part.
    area.Rg_1DBarCode->Button(6)->click();
    EXPECT_EQ(first->GetBarCode1DType(), 6);
    area.CB_1DBarCodePrintText->click();
    EXPECT_EQ(first->GetBarCodeTextType(), 1);
    area.CB_1DBarCodePrintSubText->setChecked(true);
    EXPECT_FALSE(area.CB_1DBarCodePrintAllText->isChecked());
    EXPECT_EQ(first->GetBarCodeSubTextType(), 1);
    area.CB_1DBarCodePrintSubTextEditMin->setValue(2);
    EXPECT_EQ(first->GetBarCodeSubTextMin(), 2);
    EXPECT_EQ(first->GetBarCodeSubTextMax(), 150) << "a value the page holds as it is";
    area.CB_1DBarCodePrintAllText->setChecked(true);
    EXPECT_FALSE(area.CB_1DBarCodePrintSubText->isChecked());
    EXPECT_EQ(first->GetBarCodeSubTextType(), 0);
    EXPECT_EQ(first->GetBarCode1DType(), 6);

    // Filling the page for another barcode writes nothing into either.
    Click(QPoint(30, 110));
    EXPECT_EQ(area.Rg_1DBarCode->ItemIndex(), 3);
    EXPECT_EQ(second->GetBarCode1DType(), 3);
    EXPECT_EQ(second->GetBarCodeTextType(), 0);
    EXPECT_EQ(first->GetBarCodeTextType(), 1);

    // Once the page is opened anew, the page writes into none of its elements.
    ASSERT_NE(Open(xml), nullptr);
    area.Rg_1DBarCode->Button(0)->click();
    area.CB_1DBarCodeCheckSum->click();
    EXPECT_EQ(face(kLabelId)->GetBarCode1DType(), 14);
    EXPECT_FALSE(face(kLabelId)->GetBarCode1DCheckSum());
}

TEST_F(FrmDesignTest, ElementListAndIdSelect) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    auto* edit = dynamic_cast<IKIVOElment*>(Element(kEditId));
    const int index = form->Cb_ControlList->findText(edit->GetDesign()->GetHelpText());
    ASSERT_GE(index, 0);
    form->Cb_ControlListChange(index);
    EXPECT_EQ(form->CurrentElement(), edit);
    form->SelectElementById(QStringLiteral("  ;%1; ").arg(kLabelId.toLower()));
    EXPECT_EQ(form->CurrentControl(), Element(kLabelId));
    form->SelectElementById(QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(form->CurrentControl(), Element(kLabelId));
}

TEST_F(FrmDesignTest, PropertyListUsesCaptionsAndHelp) {
    // The plain list still stands in for the grid through the same seam.
    form->SetObjectView(std::make_unique<TDesignPropertyList>());
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    Click(QPoint(30, 110));
    auto* list = dynamic_cast<TDesignPropertyList*>(&form->ObjectView());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* category = list->topLevelItem(0);
    QStringList captions;
    for (int i = 0; i < category->childCount(); ++i) captions << category->child(i)->text(0);
    EXPECT_TRUE(captions.contains(QStringLiteral("左")));
    EXPECT_TRUE(captions.contains(QStringLiteral("只读")));
    EXPECT_FALSE(captions.contains(QStringLiteral("FontName")));
    EXPECT_FALSE(captions.contains(QStringLiteral("DbStoreFlag")));

    form->ShowPropertyHelp(Qt::LeftButton, QStringLiteral("ReadOnly"));
    EXPECT_EQ(form->PropertyHelpLbl->text(), QStringLiteral("设置此项，数据只能从字典表、外部的EXCEL文件获得"));
    form->ShowPropertyHelp(Qt::RightButton, QStringLiteral("Left"));
    EXPECT_FALSE(form->PropertyHelpLbl->text().isEmpty());
    form->ShowPropertyHelp(Qt::LeftButton, QStringLiteral("Left"));
    EXPECT_TRUE(form->PropertyHelpLbl->text().isEmpty());
}

// Counts the repaints an element receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(FrmDesignTest, TimerRefreshesDateElementsEveryHalfSecond) {
    ASSERT_NE(Open(Template(Node("TKIVODateEdit", kLabelId, 20, 20) + Node("TKIVOLabel", kEditId, 20, 100))), nullptr);
    EXPECT_EQ(form->Timer1->interval(), 500);
    EXPECT_TRUE(form->Timer1->isActive());
    QTest::qWait(50);
    PaintCounter date, label;
    Element(kLabelId)->installEventFilter(&date);
    Element(kEditId)->installEventFilter(&label);
    form->Timer1Timer();
    QTest::qWait(50);
    EXPECT_GE(date.paints, 1);
    EXPECT_EQ(label.paints, 0);
    Element(kLabelId)->removeEventFilter(&date);
    Element(kEditId)->removeEventFilter(&label);
}

TEST(FrmDesignModeTest, ExtendedModeShowsMenuAndToolbar) {
    const QString path = UserRegistryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    struct Case {
        const char* content;
        bool extended;
        int toolbarHeight;
    };
    const Case cases[] = {{"[Software\\tessarosoft]\r\nExpr=EXPR\r\n", true, 129},
                          {"[Software\\tessarosoft]\r\nExpr=\r\n", false, 100}};
    for (const Case& c : cases) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(path, c.content));
        TFrmDesign form;
        form.show();
        EXPECT_EQ(form.MainMenu1->isVisible(), c.extended);
        EXPECT_EQ(form.JvToolBar5->isVisible(), c.extended);
        EXPECT_EQ(form.ShrinkBtn->isVisible(), c.extended);
        EXPECT_EQ(form.XPanel8->height(), c.toolbarHeight);
    }
    QFile::remove(path);
}

// ---- the property grid -----------------------------------------------------------------------

class FrmDesignGridTest : public FrmDesignTest {
protected:
    TKIVOPInspector* Grid() {
        auto* view = dynamic_cast<TDesignInspectorView*>(&form->ObjectView());
        return view ? view->Grid() : nullptr;
    }
    // A paint, so that every listed row has its rectangles.
    void PaintGrid() {
        Grid()->viewport()->grab();
        QApplication::processEvents();
    }
    TJvCustomInspectorItem* Row(const QString& caption) {
        for (int i = 0; i < Grid()->VisibleCount(); ++i)
            if (Grid()->VisibleItems(i)->DisplayName() == caption) return Grid()->VisibleItems(i);
        return nullptr;
    }
    QStringList Captions() {
        QStringList captions;
        for (int i = 0; i < Grid()->VisibleCount(); ++i) captions << Grid()->VisibleItems(i)->DisplayName();
        return captions;
    }
    // Brings the row into view and clicks its name with the given button.
    void ClickRow(TJvCustomInspectorItem* row, Qt::MouseButton button = Qt::LeftButton) {
        Grid()->ScrollInView(row);
        PaintGrid();
        const QRect name = row->Rects(iprName);
        ASSERT_FALSE(name.isEmpty());
        QTest::mouseClick(Grid()->viewport(), button, Qt::NoModifier, name.center());
        PaintGrid();
    }
    QLineEdit* Editor() {
        TJvCustomInspectorItem* selected = Grid()->Selected();
        return selected ? qobject_cast<QLineEdit*>(selected->EditCtrl()) : nullptr;
    }
};

TEST_F(FrmDesignGridTest, SelectingATextEntryFillsTheGridWithChineseRows) {
    ASSERT_NE(Open(Template(QString())), nullptr);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->parentWidget(), form->XPanel3);
    EXPECT_EQ(Grid()->ItemHeight(), 20);
    EXPECT_EQ(Grid()->DividerAbs(), 183);
    EXPECT_EQ(Grid()->Style(), isItemPainter);
    EXPECT_EQ(Grid()->VisibleCount(), 0);

    PaletteButton("EditBtn")->click();
    Drag(QPoint(40, 40), QPoint(200, 70));
    QWidget* edit = form->CurrentControl();
    ASSERT_NE(edit, nullptr);
    auto* element = dynamic_cast<IKIVOElment*>(edit);
    ASSERT_NE(element, nullptr);
    ASSERT_GT(Grid()->VisibleCount(), 0);
    // One expanded category row with the element's caption, its rows beneath it.
    EXPECT_EQ(Grid()->VisibleItems(0)->DisplayName(), element->GetDesign()->GetHelpText());
    EXPECT_TRUE(Grid()->VisibleItems(0)->Expanded());
    const QStringList captions = Captions();
    for (const char* shown : {"左", "上", "宽", "高", "最大输入长度(0为不限)", "只读"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(shown))) << shown;
    // Programming names never show; the toolbar and the option pages edit these.
    for (const char* hidden : {"Left", "FontName", "FontSize", "TextStyle", "DbStoreFlag", "ControlId"})
        EXPECT_FALSE(captions.contains(QString::fromLatin1(hidden))) << hidden;

    TJvCustomInspectorItem* left = Row(QStringLiteral("左"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->UseNameColor);
    EXPECT_EQ(left->NameColor, static_cast<TColor>(0xB05924));
    EXPECT_TRUE(left->AutoUpdate());
    auto* readOnly = dynamic_cast<TJvInspectorBooleanItem*>(Row(QStringLiteral("只读")));
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->ShowAsCheckbox());

    // A left click on a row shows the help of its property; a right click leaves it.
    ClickRow(readOnly);
    EXPECT_EQ(form->PropertyHelpLbl->text(), QStringLiteral("设置此项，数据只能从字典表、外部的EXCEL文件获得"));
    ClickRow(left, Qt::RightButton);
    EXPECT_FALSE(form->PropertyHelpLbl->text().isEmpty());
    ClickRow(left);
    EXPECT_TRUE(form->PropertyHelpLbl->text().isEmpty());

    // Selecting nothing empties the grid.
    form->SelectionChanged(nullptr);
    EXPECT_EQ(Grid()->VisibleCount(), 0);
}

TEST_F(FrmDesignGridTest, TypedValuesChangeTheElement) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    QWidget* edit = Element(kEditId);
    Click(QPoint(30, 110));
    ASSERT_EQ(form->CurrentControl(), edit);
    struct Case {
        const char* caption;
        const char* typed;
        int (*read)(QWidget*);
        int expected;
    };
    const Case cases[] = {
        {"宽", "240", [](QWidget* w) { return w->width(); }, 240},
        {"左", "35", [](QWidget* w) { return w->x(); }, 35},
    };
    for (const Case& c : cases) {
        TJvCustomInspectorItem* row = Row(QString::fromUtf8(c.caption));
        ASSERT_NE(row, nullptr) << c.caption;
        ClickRow(row);
        ASSERT_EQ(Grid()->Selected(), row) << c.caption;
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr) << c.caption;
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(c.read(edit), c.expected) << c.caption;
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed)) << c.caption;
    }
    // What the grid wrote is what the page saves.
    EXPECT_TRUE(BuildTemplateXml(*form->DesignPage()).contains(QStringLiteral("<Width VALUE=\"240\"")));
}

TEST_F(FrmDesignGridTest, DropDownChoosesAnEnumeratedValue) {
    ASSERT_NE(Open(Template(Node("TKIVODateEdit", kLabelId, 20, 20))), nullptr);
    auto* date = dynamic_cast<TPCustomDateEdit*>(Element(kLabelId));
    ASSERT_NE(date, nullptr);
    ASSERT_EQ(date->DateStyle(), DSCNNum);
    form->SelectElementById(kLabelId);
    ASSERT_EQ(form->CurrentControl(), date);
    TJvCustomInspectorItem* row = Row(QStringLiteral("日期格式"));
    ASSERT_NE(row, nullptr);
    ClickRow(row);
    ASSERT_EQ(Grid()->Selected(), row);
    ASSERT_NE(Editor(), nullptr);
    const QString before = Editor()->text();

    const QRect button = row->Rects(iprEditButton);
    ASSERT_FALSE(button.isEmpty());
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    ASSERT_TRUE(row->DroppedDown());
    TJvInspectorListBox* list = row->ListBox();
    ASSERT_NE(list, nullptr);
    // One entry per style, in the enumeration's order, the current one marked.
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), static_cast<int>(DSCNNum));
    EXPECT_EQ(list->item(DSCNNum)->text(), before);
    QListWidgetItem* chosen = list->item(DSENChar);
    const QString chosenText = chosen->text();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(chosen).center());
    EXPECT_FALSE(row->DroppedDown());
    EXPECT_EQ(date->DateStyle(), DSENChar);
    EXPECT_EQ(Editor()->text(), chosenText);
}

TEST_F(FrmDesignGridTest, BarcodeRowsLeaveTheTypeToItsPage) {
    ASSERT_NE(Open(Template(Node("TKivo1dCode", kLabelId, 20, 20))), nullptr);
    Click(QPoint(30, 30));
    ASSERT_NE(form->CurrentControl(), nullptr);
    const QStringList captions = Captions();
    EXPECT_TRUE(captions.contains(QStringLiteral("条码数据")));
    EXPECT_TRUE(captions.contains(QStringLiteral("原位旋转")));
    for (const char* hidden : {"BarCode1DType", "BarCode1DCheckSum", "BarCodeTextType"})
        EXPECT_FALSE(captions.contains(QString::fromLatin1(hidden))) << hidden;
}

// ---- the page's size -------------------------------------------------------------------------

TEST_F(FrmDesignTest, PageWithoutPictureFillsTheHostAndFollowsIt) {
    ASSERT_NE(Open(TwoElementTemplate()), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->size(), form->XScrollBox1->size());
    EXPECT_GT(Panel()->width(), 400);
    form->resize(form->width() - 150, form->height() - 100);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->size(), form->XScrollBox1->size());
}

TEST_F(FrmDesignTest, PageWithPictureTakesThePicturesSize) {
    QImage picture(1000, 640, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString xml =
        Template(Node("TKIVOLabel", kLabelId, 20, 20) +
                 QStringLiteral("<ImageData VALUE=\"%1\" TYPE=\"CHAR\"/>").arg(GraphicToBase64Text(picture)));
    ASSERT_NE(Open(xml), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->size(), QSize(1000, 640));
    form->resize(form->width() - 150, form->height() - 100);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->size(), QSize(1000, 640));
}

}  // namespace
