// A monthly variable imported from a text file on a fresh system, in local
// mode and over the server: the user adds the unit, a monthly amount field
// and a person; from the main window's menu he opens the monthly import
// methods and makes one in its dialog: a separated Windows-1256 file with
// two title lines, a closing line and a rule line between records; in its
// fields dialog he picks the sample file, previews it and drags its
// columns, the person's number on its fixed item and the amount on the
// empty mapping list, where the mapping dialog opens with the column and
// the field chooser gives the target. Then, in the monthly variables
// worksheet, its import button imports the file: the person absent from
// the sheet is counted, the amount of 1500 in hundredths is written as 15
// and reads back after F5; a preview of another file shows its value
// until F5 reads the stored one again.
#include "app/tests/road/PayrollRoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "fileio/CodeConvertor.h"
#include "fileio/ui/BaseImpDef.h"
#include "fileio/ui/InstancesCDSFrame.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/exchange/ui/WImpDefCDSFrame.h"
#include "payroll/exchange/ui/WImpDefFieldsDlg.h"
#include "payroll/exchange/ui/WImpDefSelDlg.h"
#include "payroll/exchange/ui/WImpRunner.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

class PayrollImportRoadTest : public road::TPayrollRoadTest {
 protected:
  bool OwnServerSystem() const override { return true; }
  // Clicks the radio button of the item in the group, as a user does.
  void clickRadio(TRadioGroup* group, int index) {
    const auto buttons = group->findChildren<QRadioButton*>();
    ASSERT_GT(buttons.size(), index) << group->Name().toStdString();
    Action(QStringLiteral("the radio item %1 of %2").arg(index).arg(group->Name()));
    // On its round mark, which stands at the reading side's start.
    QRadioButton* b = buttons[index];
    const int h = b->height() / 2;
    inputsim::MouseClick(b, QPoint(b->isRightToLeft() ? b->width() - 8 : 8, h));
    Settle();
    ASSERT_EQ(group->ItemIndex(), index);
  }
  // Drags the preview grid's column (from 1) by its first row's cell onto
  // the target: the button goes down on the cell and the mouse moves past
  // the drag distance, then the drag layer's own steps over the target
  // (asked whether it takes the drag, then told the drop) stand for the
  // mouse let go there: the offscreen windows do not say which of them is
  // on top at a point of the screen.
  void dragColumn(TDBGrid* preview, int column, TControl* target) {
    QWidget* view = preview->viewport();
    const QRect cell = preview->visualRect(preview->model()->index(0, column - 1));
    ASSERT_TRUE(cell.isValid()) << "the preview shows no column " << column;
    Action(QStringLiteral("a drag of the preview's column %1").arg(column));
    auto send = [view](QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent e(type, QPointF(local), QPointF(view->mapToGlobal(local)), button, held, Qt::NoModifier);
      QApplication::sendEvent(view, &e);
    };
    QCursor::setPos(view->mapToGlobal(cell.center()));
    send(QEvent::MouseButtonPress, cell.center(), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, cell.center() + QPoint(0, QApplication::startDragDistance() + 4), Qt::NoButton,
         Qt::LeftButton);
    ASSERT_TRUE(preview->Dragging()) << "the press on the cell started no drag";
    const QPoint at = target->Widget()->rect().center();
    bool accepted = false;
    target->DragOver(preview, at.x(), at.y(), dsDragEnter, accepted);
    EXPECT_TRUE(accepted) << "the target refuses the preview's column";
    preview->EndDrag(false);
    if (accepted)
      target->DragDrop(preview, at.x(), at.y());
    Settle();
  }
};

TEST_P(PayrollImportRoadTest, AMonthlyVariableIsImportedFromATextFileByAMethodMadeInItsDialogs) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString unitName = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: the unit the person works in");
  ASSERT_NO_FATAL_FAILURE(addUnit(unitName));

  const QString fieldName = QString::fromUtf8("اضافه کار");
  ROAD_STEP("monthly variable fields: the overtime");
  addAmountField("mi_WWRDef", "TWWRFieldDefCDSFrame", "wrd_Name", fieldName, true);
  const TWFieldDef* overtime = WCltFieldMngrs().WR.FindByNum(1);
  ASSERT_NE(overtime, nullptr) << "the client's definitions lack the monthly field";

  const QString surname = QString::fromUtf8("احمدي"), name = QString::fromUtf8("علي");
  ROAD_STEP("personnel worksheet: a new person");
  TWFixInfCDSFrame* people = nullptr;
  ASSERT_NO_FATAL_FAILURE(addPersonInGrid(surname, name, QStringLiteral("01"), {}, people));
  QStringList said;
  bool asked = false;

  // Two title lines, the records of person 1 and of a person 99 the
  // system lacks, each followed by a rule line, and a closing line.
  const QString sample = QDir(Folder()).filePath(QStringLiteral("overtime.txt"));
  {
    QFile f(sample);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QStringList lines{QString::fromUtf8("اضافه کار ماه"), QString::fromUtf8("شماره;نام;ساعت"),
                            QString::fromUtf8("1;احمدي;1500"),  QStringLiteral("----------"),
                            QString::fromUtf8("99;رضايي;700"),  QStringLiteral("----------"),
                            QString::fromUtf8("جمع;;2200")};
    for (const QString& l : lines)
      f.write(UnicodeToAnsi(l, 1256) + "\r\n");
  }

  const QString method = QString::fromUtf8("اضافه کار از فايل");
  ROAD_STEP("mi_WWRImpDef: a method made through its dialogs");
  bool listed = false, headed = false, fielded = false, mapped = false, picked = false;
  std::vector<QStringList> methods;
  QStringList previewTitles;
  int droppedColumn = 0;
  Answer([&](TCustomForm* form) {
    const auto frames = form->findChildren<TWImpDefCDSFrame*>();
    ASSERT_FALSE(frames.isEmpty()) << "not the methods' list";
    TWImpDefCDSFrame* list = frames.first();
    listed = true;
    Answer([&](TCustomForm* dlg) {
      auto* d = dynamic_cast<TWImpDefDlg*>(dlg);
      ASSERT_NE(d, nullptr) << "not the method's dialog";
      headed = true;
      Focus(d->edt_DefName);
      Type(method);
      clickRadio(d->rg_SourceKind, iskDelimitedText);
      clickRadio(d->rg_TextSepKind, 1);
      Focus(d->cmb_TextSep);
      d->cmb_TextSep->SetText(QStringLiteral(";"));
      clickRadio(d->rg_CharCode, csWindows);
      for (auto [spin, value] :
           {std::pair{d->se_TopSkip, 2}, std::pair{d->se_BottomSkip, 1}, std::pair{d->se_RowSkip, 1}}) {
        EXPECT_TRUE(spin->Enabled()) << spin->Name().toStdString();
        Focus(spin);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(QString::number(value));
      }
      Answer([&](TCustomForm* fdlg) {
        auto* fd = dynamic_cast<TWImpDefFieldsDlg*>(fdlg);
        ASSERT_NE(fd, nullptr) << "not the fields dialog";
        fielded = true;
        AnswerFile(sample);
        inputsim::MouseClick(fd->btn_Browse);
        Settle();
        EXPECT_EQ(fd->edt_FilePath->GetText(), sample);
        inputsim::MouseClick(fd->btn_FilePreview);
        Settle();
        ASSERT_TRUE(fd->dbg_Preview->isVisible()) << "the preview shows no grid";
        EXPECT_EQ(fd->pc_Fields->ActivePage(), fd->ts_FixFields);
        EXPECT_TRUE(fd->SNFrame->Widget()->isVisible()) << "the dialog opens on a page that hides its fixed items";
        EXPECT_TRUE(fd->lbl_Msg->Widget()->isVisible());
        for (int i = 0; i < fd->PreviewCDS()->Fields().Count(); ++i)
          previewTitles << fd->PreviewCDS()->Fields()[i]->FieldName;
        // The person's number: column 1 on the personnel number's item.
        dragColumn(fd->dbg_Preview, 1, fd->SNFrame);
        EXPECT_TRUE(fd->SNFrame->Exists());
        EXPECT_EQ(fd->SNFrame->se_SrcIndex->Value(), 1);
        Shot(QStringLiteral("TWImpDefFieldsDlg.Fixed"));
        fd->pc_Fields->SetActivePage(fd->ts_DefFields);
        Settle();
        // The amount: column 3 on the empty mapping list.
        Answer([&](TCustomForm* mdlg) {
          auto* md = dynamic_cast<TWImpDefFieldDlg*>(mdlg);
          ASSERT_NE(md, nullptr) << "not the mapping dialog";
          mapped = true;
          droppedColumn = md->se_SrcIndex->Value();
          Answer([&](TCustomForm* pform) {
            auto* picker = dynamic_cast<TWFieldSelDlg*>(pform);
            if (!picker) {
              ADD_FAILURE() << "not the field chooser: " << pform->ClassInfo()->Name.toStdString();
              return pform->SetModalResult(mrCancel);
            }
            picker->RunPendingSearch();
            for (int i = 0; i < picker->lb_Res->Count() && !picked; ++i)
              if (SameLetters(picker->lb_Res->Items()->Strings(i)).contains(SameLetters(fieldName))) {
                picker->lb_Res->SetItemIndex(i);
                picked = true;
              }
            Shot(QStringLiteral("TWFieldSelDlg.Import"));
            clickOK(picker);
          });
          inputsim::MouseClick(md->btn_DstField);
          Settle();
          Shot(QStringLiteral("TWImpDefFieldDlg"));
          clickOK(md);
        });
        dragColumn(fd->dbg_Preview, 3, fd->FieldsFrame->dbg_ExprVars);
        Shot(QStringLiteral("TWImpDefFieldsDlg.Mappings"));
        clickOK(fd);
      });
      inputsim::MouseClick(d->btn_Fields);
      Settle();
      Shot(QStringLiteral("TWImpDefDlg.Separated"));
      clickOK(d);
    });
    Focus(list->dbg_Instances);
    Press(Qt::Key_Insert);
    methods = GridRows(list->dbg_Instances);
    Shot(QStringLiteral("TWImpDefCDSFrame.Monthly"));
    form->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_WWRImpDef"));
  EXPECT_TRUE(listed) << "the methods' list did not open";
  EXPECT_TRUE(headed) << "the method's dialog did not open";
  EXPECT_TRUE(fielded) << "the fields dialog did not open";
  EXPECT_TRUE(mapped) << "the dropped column opened no mapping dialog";
  EXPECT_TRUE(picked) << "the field chooser did not offer " << fieldName.toStdString();
  EXPECT_EQ(droppedColumn, 3);
  EXPECT_EQ(previewTitles, (QStringList{"Field1", "Field2", "Field3"}));
  EXPECT_EQ(TakeSaid(),
            QStringList{FormatV(QString::fromUtf8(SInstanceSaved),
                                QString::fromUtf8(SWImpDefTypeName) + QLatin1Char(' ') + WImpKindCaption(witWR))})
      << "the new method is announced, nothing else is said";
  ASSERT_EQ(methods.size(), 1u);
  EXPECT_TRUE(SameLetters(methods[0].join(QLatin1Char(' '))).contains(SameLetters(method)))
      << methods[0].join(' ').toStdString();

  ROAD_STEP("mi_WWRInf: the file imported through the worksheet's button");
  AnswerWithOK(QString::fromUtf8(SWWRInfDlgCaption), asked);
  Choose(QStringLiteral("mi_WWRInf"));
  auto* sheet = Screen<TWWRInfCDSFrame>("TWWRInfCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the worksheet did not open";
  ASSERT_FALSE(RowShowing(sheet->dbg_List, surname).isEmpty()) << "the person is not in the worksheet";
  bool chose = false;
  Answer([&](TCustomForm* form) {
    auto* d = dynamic_cast<TWImpDefSelDlg*>(form);
    ASSERT_NE(d, nullptr) << "not the import's dialog";
    chose = true;
    EXPECT_EQ(SameLetters(d->cb_ImpDef->currentText()), SameLetters(method));
    EXPECT_EQ(d->edt_FilePath->GetText(), sample) << "the method's sample is offered";
    EXPECT_TRUE(d->cb_Preview->Checked()) << "an import starts as a preview";
    inputsim::MouseClick(d->cb_Preview);
    Settle();
    EXPECT_FALSE(d->cb_Preview->Checked());
    Shot(QStringLiteral("TWImpDefSelDlg"));
    clickOK(d);
  });
  AnswerMessagesWith(mrYes);
  ASSERT_TRUE(ClickButton(sheet, QStringLiteral("btn_WImp"))) << "the worksheet offers no import";
  AnswerMessagesWith(0);
  EXPECT_TRUE(chose) << "the import's dialog did not open";
  said = TakeSaid();
  ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
  EXPECT_TRUE(
      said[0].contains(FormatV(QString::fromUtf8(SWImpNotInWorksheet), QString::fromUtf8(SWImpDefPersonNum), 1)))
      << said[0].toStdString();
  EXPECT_TRUE(said[1].contains(FormatV(QString::fromUtf8(SWImpSummaryDone), 1))) << said[1].toStdString();
  const int at = columnOf(sheet->dbg_List, "fi_WR1");
  ASSERT_GE(at, 0) << GridTitles(sheet->dbg_List).join(" | ").toStdString();
  QStringList row = RowShowing(sheet->dbg_List, surname);
  ASSERT_GT(row.size(), at);
  EXPECT_EQ(DigitsOf(row[at]), QStringLiteral("15")) << row[at].toStdString();
  Focus(sheet->dbg_List);
  Press(Qt::Key_F5);
  row = RowShowing(sheet->dbg_List, surname);
  ASSERT_GT(row.size(), at);
  EXPECT_EQ(DigitsOf(row[at]), QStringLiteral("15")) << "read again: " << row[at].toStdString();
  Shot(QStringLiteral("TWWRInfCDSFrame.Imported"));
  EXPECT_TRUE(TakeSaid().isEmpty());

  // A preview of another file shows its value in the sheet and stores
  // nothing: F5 brings back the stored 15.
  ROAD_STEP("mi_WWRInf: a preview of another file, gone after F5");
  const QString second = QDir(Folder()).filePath(QStringLiteral("overtime2.txt"));
  {
    QFile f(second);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("title\r\ntitle\r\n1;x;2500\r\n--\r\nend\r\n");
  }
  bool previewed = false;
  Answer([&](TCustomForm* form) {
    auto* d = dynamic_cast<TWImpDefSelDlg*>(form);
    ASSERT_NE(d, nullptr) << "not the import's dialog";
    previewed = d->cb_Preview->Checked();
    Focus(d->edt_FilePath);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(second);
    clickOK(d);
  });
  AnswerMessagesWith(mrYes);
  ASSERT_TRUE(ClickButton(sheet, QStringLiteral("btn_WImp")));
  AnswerMessagesWith(0);
  EXPECT_TRUE(previewed) << "the import's dialog does not start as a preview";
  said = TakeSaid();
  ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
  EXPECT_TRUE(said[1].contains(FormatV(QString::fromUtf8(SWImpSummaryDone), 1))) << said[1].toStdString();
  row = RowShowing(sheet->dbg_List, surname);
  ASSERT_GT(row.size(), at);
  EXPECT_EQ(DigitsOf(row[at]), QStringLiteral("25")) << "previewed: " << row[at].toStdString();
  Focus(sheet->dbg_List);
  Press(Qt::Key_F5);
  row = RowShowing(sheet->dbg_List, surname);
  ASSERT_GT(row.size(), at);
  EXPECT_EQ(DigitsOf(row[at]), QStringLiteral("15")) << "after F5: " << row[at].toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollImportRoadTest);
