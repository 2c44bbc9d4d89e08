// The search dialog: what it offers for each kind of column and the search
// record it reads, then Ctrl+F and F3 on a paged list screen on both
// backends, in-process and over HTTP.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/SearchDlg.h"

namespace {

const TShiftState kCtrl = 1u << ssCtrl;

// A definition bound to an in-memory dataset with one column of each kind
// the dialog treats differently.
struct LocalDef {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TOrvaCDS ds;
  LocalDef() {
    add("n_Name", dftWideString, "نام");
    add("n_Code", dftCode, "كد");
    add("n_Count", dftInteger, "تعداد");
    add("n_Amount", dftCurrency, "مبلغ");
    add("n_Qty", dftCurrency, "مقدار")->SetUnitRelation(urUnitBased);
    add("n_Date", dftDateTime, "تاريخ");
    TDDField* b = add("n_Active", dftBoolean, "فعال");
    b->BoolDisplayVals = QStringLiteral("بلي;خير");
    TDDField* mask = add("n_Flags", dftInteger, "ويژگيها");
    mask->SetEditStyle(desCheckList);
    mask->PickList()->Add(QStringLiteral("الف"));
    mask->PickList()->Add(QStringLiteral("ب"));
    mask->PickList()->Add(QStringLiteral("ج"));
    mask->ValueList()->Add(QStringLiteral("0"));
    mask->ValueList()->Add(QStringLiteral("3"));
    mask->ValueList()->Add(QStringLiteral("5"));
    add("n_Pic", dftBlob, "تصوير");
    add("n_Hidden", dftInteger, "پنهان")->Visible = false;
    add("n_Never", dftInteger, "هرگز")->Searchability = dsNever;
    add("n_Print", dftInteger, "چاپي")->UsageCtrl = ducPrnOnly;
    add("n_Calc", dftInteger, "محاسبه")->SetKind(dfkCltCalc);
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->SetFieldUsed(i, true);
    def->BindToDataSet(&ds, false);
    ds.CreateDataSet();
  }
  ~LocalDef() { def->Free(); }
  TDDField* add(const char* name, TDDFieldDataType type, const char* desc) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    f->Desc = QString::fromUtf8(desc);
    return f;
  }
};

struct Dialog {
  TSearchDlg* dlg = Create<TSearchDlg>(nullptr);
  ~Dialog() { dlg->Free(); }
  TSearchDlg* operator->() const { return dlg; }
  void choose(const QString& desc) {
    const int i = dlg->cb_Fields->Items()->IndexOf(desc);
    ASSERT_GE(i, 0) << desc.toStdString();
    dlg->cb_Fields->SetItemIndex(i);
    dlg->FieldChanged();
  }
};

QStringList offered(TSearchDlg* dlg) {
  QStringList out;
  for (int i = 0; i < dlg->cb_Fields->Items()->Count(); ++i)
    out << dlg->cb_Fields->Items()->Strings(i);
  return out;
}

}  // namespace

TEST(SearchDlg, OffersOnlySearchableColumnsAndSelectsTheDefault) {
  LocalDef d;
  Dialog dlg;
  dlg->LoadFields(d.def, QStringLiteral("N_AMOUNT"));
  // Hidden, never searchable, print-only and picture columns are left out;
  // a calculated column is offered because this dataset holds all its rows.
  EXPECT_EQ(offered(dlg.dlg), QStringList({QStringLiteral("نام"), QStringLiteral("كد"), QStringLiteral("تعداد"),
                                            QStringLiteral("مبلغ"), QStringLiteral("مقدار"), QStringLiteral("تاريخ"),
                                            QStringLiteral("فعال"), QStringLiteral("ويژگيها"),
                                            QStringLiteral("محاسبه")}));
  EXPECT_EQ(dlg->cb_Fields->GetText(), QStringLiteral("مبلغ"));
  // On a paged dataset the calculated column is not offered.
  d.ds.PacketRecords = 100;
  Dialog paged;
  paged->LoadFields(d.def, QString());
  EXPECT_FALSE(offered(paged.dlg).contains(QStringLiteral("محاسبه")));
  EXPECT_EQ(paged->cb_Fields->ItemIndex(), 0);
}

TEST(SearchDlg, EachColumnKindGetsItsValueControl) {
  LocalDef d;
  Dialog dlg;
  dlg->LoadFields(d.def, QString());
  struct Case {
    const char* column;
    TWinControl* edit;
    bool kindEnabled;
  };
  const Case cases[] = {
      {"نام", dlg->edt_SearchStr, true},
      {"كد", dlg->edt_Code, true},
      {"تعداد", dlg->edt_Num, false},
      {"تاريخ", dlg->edt_Date, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].column);
    dlg.choose(QString::fromUtf8(cases[i].column));
    EXPECT_EQ(dlg->VisibleValueEdit(), cases[i].edit);
    EXPECT_EQ(dlg->rg_SearchKind->Enabled(), cases[i].kindEnabled);
    if (!cases[i].kindEnabled) {
      EXPECT_EQ(dlg->rg_SearchKind->ItemIndex(), 1) << "a number or date is searched exactly";
    }
    EXPECT_FALSE(dlg->cb_PickList->Visible());
    EXPECT_FALSE(dlg->clb_Mask->Visible());
  }
  // A boolean offers its two display values and exact operators only.
  dlg.choose(QStringLiteral("فعال"));
  EXPECT_EQ(dlg->VisibleValueEdit(), nullptr);
  EXPECT_TRUE(dlg->cb_PickList->Visible());
  EXPECT_EQ(dlg->cb_PickList->Items()->Count(), 2);
  EXPECT_TRUE(dlg->cb_Operators->Visible());
  EXPECT_FALSE(dlg->rg_SearchKind->Enabled());
  // A check list shows its items instead of the operators.
  dlg.choose(QStringLiteral("ويژگيها"));
  EXPECT_TRUE(dlg->clb_Mask->Visible());
  EXPECT_EQ(dlg->clb_Mask->Items()->Count(), 3);
  EXPECT_TRUE(dlg->lbl_Contains->Visible());
  EXPECT_FALSE(dlg->cb_Operators->Visible());
}

TEST(SearchDlg, ReadsTheTypedRecord) {
  LocalDef d;
  Dialog dlg;
  dlg->LoadFields(d.def, QString());
  // An amount is searched for as typed, a quantity too.
  dlg.choose(QStringLiteral("مبلغ"));
  dlg->edt_Num->SetNumText(QStringLiteral("1250"));
  dlg->cb_Operators->SetItemIndex(4);
  dlg->ReadSearchInf();
  EXPECT_TRUE(dlg->LocateInf.Active);
  EXPECT_EQ(dlg->LocateInf.CurrValue, Currency::fromString(QStringLiteral("1250")));
  EXPECT_EQ(dlg->LocateInf.Operator, 4);
  EXPECT_EQ(dlg->LocateInf.FieldIndex, d.ds.Fields().IndexOf(d.ds.FieldByName(QStringLiteral("n_Amount"))));
  dlg.choose(QStringLiteral("مقدار"));
  dlg->edt_Num->SetNumText(QStringLiteral("1250"));
  dlg->ReadSearchInf();
  EXPECT_EQ(dlg->LocateInf.CurrValue, Currency::fromString(QStringLiteral("1250")));

  // The date part follows the separators typed.
  dlg.choose(QStringLiteral("تاريخ"));
  dlg->cb_LatinDate->SetChecked(true);
  dlg->cb_LatinDateClick(nullptr);
  struct DateCase {
    const char* text;
    int part;
  };
  for (const DateCase& c : {DateCase{"2024/03/05", 0}, DateCase{"10:30", 1}, DateCase{"2024/03/05 10:30", 2}}) {
    SCOPED_TRACE(c.text);
    dlg->edt_Date->SetAllowTime(true);
    dlg->edt_Date->SetText(QString::fromLatin1(c.text));
    dlg->ReadSearchInf();
    EXPECT_EQ(dlg->LocateInf.DateKind, c.part);
  }
  // A value that does not convert raises the conversion error.
  dlg.choose(QStringLiteral("تعداد"));
  dlg->edt_Num->SetText(QString());
  EXPECT_THROW(dlg->ReadSearchInf(), EConvertError);

  // Booleans: the first display value is true.
  dlg.choose(QStringLiteral("فعال"));
  dlg->cb_PickList->SetItemIndex(1);
  dlg->ReadSearchInf();
  EXPECT_FALSE(dlg->LocateInf.BoolValue);
  EXPECT_EQ(dlg->LocateInf.DisplayText, QStringLiteral("خير"));

  // A check list: the bits of the checked items' values, all required.
  dlg.choose(QStringLiteral("ويژگيها"));
  dlg->clb_Mask->SetChecked(1, true);
  dlg->clb_Mask->SetChecked(2, true);
  dlg->ReadSearchInf();
  EXPECT_EQ(dlg->LocateInf.Operator, SearchOpLike);
  EXPECT_EQ(dlg->LocateInf.Int64Value, (1 << 3) | (1 << 5));
  EXPECT_EQ(dlg->LocateInf.ValueText, QStringLiteral("40"));
  EXPECT_EQ(dlg->LocateInf.DisplayText, QStringLiteral("ب + ج"));

  // A free text search uses the like operator.
  dlg.choose(QStringLiteral("نام"));
  dlg->rg_SearchKind->SetItemIndex(0);
  dlg->edt_SearchStr->SetText(QStringLiteral("ab"));
  dlg->ReadSearchInf();
  EXPECT_EQ(dlg->LocateInf.Operator, SearchOpLike);
  EXPECT_EQ(dlg->LocateInf.MatchKind, 0);
}

TEST(SearchDlg, OkWithoutAColumnKeepsTheDialogOpen) {
  Dialog dlg;
  dlg->LoadFields(nullptr, QString());
  EXPECT_EQ(dlg->cb_Fields->Items()->Count(), 0);
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrOk).Then([](TCustomForm* f) {
    f->SetModalResult(mrCancel);
  });
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SNoSearchableField));
}

TEST(SearchDlg, TheEllipsisNeedsAVisibleValueEdit) {
  LocalDef d;
  TDDField* fd = d.def->FindField(QStringLiteral("n_Active"));
  TObject* sender = nullptr;
  fd->OnEditBtnClick = [&sender](TObject* s) { sender = s; };
  Dialog dlg;
  dlg->LoadFields(d.def, QStringLiteral("n_Active"));
  EXPECT_THROW(dlg->btn_EllipsisClick(nullptr), Exception);
  TDDField* name = d.def->FindField(QStringLiteral("n_Name"));
  name->SetEditStyle(desEllipsis);
  name->OnEditBtnClick = [&sender](TObject* s) { sender = s; };
  dlg.choose(QStringLiteral("نام"));
  EXPECT_TRUE(dlg->btn_Ellipsis->Visible());
  EXPECT_TRUE(dlg->EditsShifted);
  EXPECT_EQ(dlg->btn_Ellipsis->Hint(), QString::fromUtf8(SEllipsisDefaultHint));
  dlg->btn_EllipsisClick(nullptr);
  EXPECT_EQ(sender, dlg->edt_SearchStr);
  // Another column gives the edits their width back.
  dlg.choose(QStringLiteral("كد"));
  EXPECT_FALSE(dlg->EditsShifted);
  EXPECT_FALSE(dlg->btn_Ellipsis->Visible());
}

// A code column's ellipsis hands its handler the code edit as a code
// editor: the handler reads the typed code and writes the chosen one back.
TEST(SearchDlg, ACodeColumnsEllipsisReadsAndSetsTheTypedCode) {
  LocalDef d;
  TDDField* code = d.def->FindField(QStringLiteral("n_Code"));
  code->SetEditStyle(desEllipsis);
  QString typed;
  code->OnEditBtnClick = [&typed](TObject* s) {
    const TEllipsisSource source = EllipsisSourceOf(s);
    ASSERT_NE(source.CodeEdit, nullptr);
    EXPECT_EQ(source.Field, nullptr);
    typed = source.Text;
    source.CodeEdit->SetCode(QStringLiteral("12/7"));
  };
  Dialog dlg;
  dlg->LoadFields(d.def, QStringLiteral("n_Code"));
  dlg.choose(QStringLiteral("كد"));
  ASSERT_TRUE(dlg->edt_Code->Visible());
  dlg->edt_Code->SetCode(QStringLiteral("12/"));
  dlg->btn_EllipsisClick(nullptr);
  EXPECT_EQ(typed, QStringLiteral("12/"));
  EXPECT_EQ(dlg->edt_Code->GetCode(), QStringLiteral("12/7"));
}

// ---- on the list screen ----

using SearchOnListScreen = CDSFrameTest;

namespace {

quint16 press(TBaseCDSFrame* f, quint16 key, TShiftState shift = 0) {
  f->FrameKeyDown(key, shift);
  return key;
}

ModalSteps::Step search(const char* column, int kind, int op, const QString& value) {
  return [=](TCustomForm* form) {
    auto* d = dynamic_cast<TSearchDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->cb_Fields->SetItemIndex(d->cb_Fields->Items()->IndexOf(QString::fromUtf8(column)));
    d->FieldChanged();
    d->rg_SearchKind->SetItemIndex(kind);
    d->rg_SearchKindClick(nullptr);
    d->cb_Operators->SetItemIndex(op);
    if (d->edt_Num->Visible())
      d->edt_Num->SetNumText(value);
    else
      d->edt_SearchStr->SetText(value);
    d->SetModalResult(mrOk);
  };
}

}  // namespace

TEST_P(SearchOnListScreen, CtrlFFindsARowOnAnotherPageAndF3RepeatsIt) {
  insertUnits(250);
  TUnitsListFrame* f = openUnits();
  ASSERT_EQ(f->DynCDS->Page, 1);
  {
    ModalSteps steps;
    steps.Then(search("كد واحد", 1, 0, QStringLiteral("230")));
    EXPECT_EQ(press(f, 'F', kCtrl), 0);
  }
  EXPECT_EQ(f->DynCDS->Page, 3);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 230);
  // Again: no other row has that code; the message names column, operator
  // and value.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(press(f, 114), 0);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], QStringLiteral("جستجوي زير يافته ديگري ندارد.\r\"كد واحد\" مساوي \"230\""))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 230);

  // A free search over all rows starts at the first row, on the server.
  {
    ModalSteps steps;
    steps.Then(search("نام واحد", 0, 0, QStringLiteral("واحد 23")));
    EXPECT_EQ(press(f, 'F', kCtrl), 0);
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 23);
  EXPECT_EQ(f->DynCDS->Page, 1);
  press(f, 114);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 230);
  EXPECT_EQ(f->DynCDS->Page, 3);
  press(f, 114);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("ut_Code")), 231);
  // The dialog keeps the last choice.
  TSearchDlg* dlg = f->GetMstSearchDlg();
  EXPECT_EQ(dlg->cb_Fields->GetText(), QStringLiteral("نام واحد"));
  EXPECT_EQ(dlg->edt_SearchStr->GetText(), QStringLiteral("واحد 23"));
  f->Free();
}

VIVUR_CDSFRAME_ROADS(SearchOnListScreen);
