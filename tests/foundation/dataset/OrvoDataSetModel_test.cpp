// The table model adapter over the in-memory dataset.
#include "../OrvoTestData.h"

#include "foundation/dataset/OrvoDataSetModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using orvo_test::MakeDataSet;

namespace {

// Collects what QAbstractItemModelTester reports, so that a broken signal sequence fails
// the test instead of passing with a warning.
class TesterMessages {
public:
    // The Qt message handler is global to the process, so the previous one is kept and put back by
    // the destructor. An instance must outlive the model activity it is meant to observe.
    TesterMessages() { previous_ = qInstallMessageHandler(&TesterMessages::Handler); }
    ~TesterMessages() { qInstallMessageHandler(previous_); }
    // The list is static because Qt calls a plain function that gets no object. It therefore
    // outlives each instance, and a test has to clear it first.
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    // Collects warnings and worse from any source while installed, not only those of the model
    // tester.
    static void Handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) Messages() << text;
    }
    QtMessageHandler previous_;
};

}  // namespace

TEST(OrvoDataSetModel, SignalsStayConsistentThroughEveryChange) {
    TesterMessages capture;
    TesterMessages::Messages().clear();
    auto ds = MakeDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 20}}, {{1, "一"}, {2, "二"}, {3, "三"}});
    TOrvoDataSetModel model(ds.get());
    // In Warning mode the tester logs a broken rule instead of aborting, which lets the handler
    // above collect it. It has to be attached before the changes begin.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    ds->AppendRow({4, "四"});
    ds->SetRecNo(2);
    ds->Insert();
    ds->FieldByName("ID").SetAsInteger(9);
    ds->Post();
    ds->Edit();
    ds->FieldByName("NAME").SetAsString("改");
    ds->Post();
    ds->Append();
    ds->Cancel();
    ds->Delete();
    // AppendRow, Insert and Append each add a row; the pending record is already a row before
    // Post. Cancel and Delete take one away each, so 3 + 3 - 2 leaves 4.
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_GE(changed.count(), 2);
    EXPECT_EQ(model.rowCount(), 4);

    AddFilterInteger(*ds, "ID", 2, false, ">");
    ds->SetFiltered(true);
    EXPECT_EQ(model.rowCount(), 2);
    ds->First();
    ds->Edit();
    ds->FieldByName("ID").SetAsInteger(0);
    // Post applies the filter again: ID 0 no longer exceeds 2, so the row disappears and the count
    // falls from 2 to 1.
    ds->Post();  // leaves the filter
    EXPECT_EQ(model.rowCount(), 1);
    ds->SetFiltered(false);
    ds->SortOnFields({{"ID", true}});
    {
        // The block ends the lock before the row count is read, so the model has to catch up with
        // 50 appends and a delete made while controls were disabled.
        TOrvoControlsLock lock(*ds);
        for (int i = 0; i < 50; ++i) ds->AppendRow({100 + i, "批"});
        ds->First();
        ds->Delete();
    }
    EXPECT_EQ(model.rowCount(), ds->VisibleRecordCount());
    ds->Close();
    EXPECT_EQ(model.rowCount(), 0);
    ds->SetFieldDefs({{"X", ftString, 5}});
    ds->Open();
    EXPECT_EQ(model.columnCount(), 1);
    // Only a lower bound, so additional resets do not fail the test.
    EXPECT_GE(reset.count(), 5);
    EXPECT_TRUE(TesterMessages::Messages().isEmpty()) << TesterMessages::Messages().join("\n").toStdString();
}

TEST(OrvoDataSetModel, RolesAndHeaders) {
    auto ds = MakeDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"AT", ftDate}},
                          {{7, "名", QDate(2015, 6, 27)}, {QVariant(), QVariant(), QVariant()}});
    ds->Field(1).SetDisplayLabel("名称");
    TOrvoDataSetModel model(ds.get());
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "7");
    // The edit role keeps the field's type, while the display role gives text. For a null, display
    // gives an empty text and edit an invalid QVariant.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole), QVariant(7));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "2015-06-27");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "");
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::EditRole).isValid());
    // The role may combine horizontal and vertical flags, so only the horizontal one is compared.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft,
              Qt::AlignLeft);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "名称");
    // A field without a display label shows its name.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "ID");
    // Row headers count from one, so row index 1 is labelled 2.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_FALSE(model.data(model.index(5, 0)).isValid());

    // The model was given a raw pointer, so it must notice the destruction and stop using the
    // dataset.
    ds.reset();
    EXPECT_EQ(model.rowCount(), 0) << "a destroyed dataset leaves an empty model";
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(OrvoDataSetModel, ServesAMillionRows) {
    TOrvoDataSet ds;
    ds.SetFieldDefs({{"ID", ftInteger}, {"CODE", ftWideString, 12}});
    ds.Open();
    TOrvoDataSetModel model(&ds);
    {
        // Controls stay disabled for all the appends and are enabled again at the end of the
        // block, before the model is queried.
        TOrvoControlsLock lock(ds);
        for (int i = 0; i < 1000000; ++i) ds.AppendRow({i, QStringLiteral("C%1").arg(i)});
    }
    ASSERT_EQ(model.rowCount(), 1000000);
    EXPECT_EQ(model.data(model.index(999999, 1)).toString(), "C999999");
    EXPECT_EQ(model.data(model.index(500000, 0), Qt::EditRole), QVariant(500000));
    EXPECT_EQ(model.headerData(999999, Qt::Vertical).toInt(), 1000000);
}
