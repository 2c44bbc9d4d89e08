/*
 * Defines the fields of the voucher print grouped by main account and runs its template.
 * DataModuleCreate derives the header and line fields from the datasets of ArtMD_DD_DM, which must
 * exist first, and wraps the line fields in SQL that tests oa_IsCre: 0 is a main-account row, 1 a
 * line of the voucher. MainAccsPrefix writes the WITH clause those wrapped fields read the main
 * account from, and both use one column list. The template takes its datasets from the global
 * ArtKDM_DD_DM, puts the clause into the lines' SQLPrefix before the report is prepared, and picks
 * bold and indent per row while printing.
 */
#include "accounting/vouchers/ui/ArtKDM.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmText.h"
#include "report/ui/BRCustomBand.h"

#include <QRegularExpression>
#include <mutex>

// Stays outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initKDMResources() { Q_INIT_RESOURCE(vouchersdd); }

TArtKDM_DD_DM* ArtKDM_DD_DM = nullptr;

VIVUR_DEFINE_CLASS(TArtKDM_DD_DM, TDataModule, CreatableFactory<TArtKDM_DD_DM>(), [](TClassBuilder<TArtKDM_DD_DM>& b) {
  b.MemberField("dd_Art", &TArtKDM_DD_DM::dd_Art);
  b.MemberField("dsd_Art", &TArtKDM_DD_DM::dsd_Art);
  b.MemberField("dsd_Transes", &TArtKDM_DD_DM::dsd_Transes);
  b.Method("DataModuleCreate", &TArtKDM_DD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TArtKDMPrnTmpl, TBaseArtPrnTmpl, nullptr, [](TClassBuilder<TArtKDMPrnTmpl>&) {})

namespace {

// The columns the main accounts' WITH clause selects: the account's own
// texts, its government fields and its 30 tags.
QStringList mainAccColumns() {
  // The WITH clause selects these columns and DataModuleCreate checks against them which account
  // fields may be read from ma. A column added here reaches both; one left out drops its field
  // from the print. There are 8 named columns and 30 tags, 38 in all.
  QStringList c = {QStringLiteral("acc_Code"),      QStringLiteral("acc_Name"),      QStringLiteral("acc_OCode"),
                   QStringLiteral("acc_OtherName"), QStringLiteral("acc_GovCode"),   QStringLiteral("acc_GovDesc"),
                   QStringLiteral("acc_Shaba"),     QStringLiteral("acc_GovAccCode")};
  for (int i = 1; i <= 30; ++i)
    c << QStringLiteral("acc_Tag%1").arg(i);
  return c;
}

// Fields of the line that only detail rows carry.
bool isDetailOnly(const TDDField* f) {
  // Names are compared without regard to case. A new line field that varies within a main account
  // must be recognised here or below, otherwise it matches no branch of DataModuleCreate and is
  // left out of the layout.
  static const QStringList plain = {
      QStringLiteral("tr_Desc"), QStringLiteral("tr_OtherDesc"), QStringLiteral("tr_Curr"),
      QStringLiteral("tr_CurrOtherName"), QStringLiteral("tr_CurrAmount"), QStringLiteral("tr_Unit"),
      QStringLiteral("tr_UnitOtherName"), QStringLiteral("tr_UnitAmount"), QStringLiteral("tr_DueNum"),
      QStringLiteral("tr_DueDate"), QStringLiteral("tr_RefNum"), QStringLiteral("tr_RefDate"),
      QStringLiteral("tr_OtherNum"), QStringLiteral("tr_OtherDate"), QStringLiteral("tr_CheckMarks"),
      // The owner differs between the lines of one main account; only the
      // line itself shows it, so that a main account's side is one row.
      QStringLiteral("tr_OwnerSW")};
  if (plain.contains(f->FieldName, Qt::CaseInsensitive))
    return true;
  // The anchors matter: tr_Tag7 matches, while a name with letters between Tag and the digits does
  // not.
  static const QRegularExpression tag(QStringLiteral("^tr_Tag\\d+$"), QRegularExpression::CaseInsensitiveOption);
  // A field joined from a details table counts as detail-only whatever its name, since the join
  // name is tested by its beginning.
  return f->JoinTableName().startsWith(QLatin1String("_Dets d"), Qt::CaseInsensitive) ||
         tag.match(f->FieldName).hasMatch();
}

// Adds a field to def, as a copy of source or blank when source is null; the copy can be altered
// without touching the accounting voucher's own definition.
TDDField* addField(TDataSetDef* def, const TDDField* source) {
  TDDField* f = def->Fields()->Add();
  if (source)
    f->Assign(source);
  return f;
}

// Adds a read-only field computed by expr. It has no source field, so whatever else it needs, such
// as a size, is set by the caller on the result.
TDDField* newField(TDataSetDef* def, const char* name, TDDFieldDataType type, const QString& expr,
                   const QString& desc) {
  TDDField* f = addField(def, nullptr);
  f->FieldName = QString::fromLatin1(name);
  f->SetDataType(type);
  f->SetKind(dfkData);
  f->SQLExpr = expr;
  f->Desc = desc;
  f->ReadOnly = true;
  return f;
}

}  // namespace

// ---- TArtKDM_DD_DM

TArtKDM_DD_DM::TArtKDM_DD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource holds the form text DfmResources returns, so it is registered in the constructor,
  // once per process however many modules are made.
  static std::once_flag once;
  std::call_once(once, initKDMResources);
  // A later instance leaves the pointer alone, and the destructor clears it only for the instance
  // it points to.
  if (!ArtKDM_DD_DM)
    ArtKDM_DD_DM = this;
}

TArtKDM_DD_DM::~TArtKDM_DD_DM() {
  if (ArtKDM_DD_DM == this)
    ArtKDM_DD_DM = nullptr;
}

QStringList TArtKDM_DD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/vouchersdd/TArtKDM_DD_DM.dfm"))};
}

// Fills dsd_Art and dsd_Transes. Each source line field goes to the first branch that fits: key,
// amount, account column, detail-only. A field that fits none is not in the layout.
void TArtKDM_DD_DM::DataModuleCreate(TObject*) {
  if (!ArtMD_DD_DM)
    throw EDataDefError(QStringLiteral("Sys Error: TArtMD_DD_DM is made before TArtKDM_DD_DM"));
  TArtMD_DD_DM& md = *ArtMD_DD_DM;

  // The header: the accounting voucher's own fields.
  for (TDataSetDef* group : {md.dsd_ArtBase, md.dsd_ArtUsers, md.dsd_ArtOtherInf})
    dsd_Art->MergeFields(group);

  // The lines: each field of the accounting voucher's lines that the layout
  // shows, wrapped so that main-account rows carry the main account and the
  // totals, detail rows the line.
  const QStringList mainCols = mainAccColumns();
  // Matches an expression that is nothing but one account column, such as "ac.acc_Name". A longer
  // expression around such a column does not match and goes on to the detail-only test.
  static const QRegularExpression accColumn(QStringLiteral("^\\s*ac\\.(acc_\\w+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
  TDataSetDef* src = md.dsd_Transes;
  for (int i = 0; i < src->Fields()->Count(); ++i) {
    const TDDField* s = src->Fields()->GetItem(i);
    if (s->Kind() != dfkData)
      continue;
    const QString name = s->FieldName;
    // A field without an expression is selected by its own name, so the name serves as the
    // expression to wrap.
    const QString expr = s->SQLExpr.isEmpty() ? name : s->SQLExpr;
    if (name.compare(QLatin1String("tr_ArtKey"), Qt::CaseInsensitive) == 0) {
      addField(dsd_Transes, s);
    } else if (name.compare(QLatin1String("tr_Deb"), Qt::CaseInsensitive) == 0 ||
               name.compare(QLatin1String("tr_Cre"), Qt::CaseInsensitive) == 0) {
      TDDField* f = addField(dsd_Transes, s);
      // Two debit lines of 300 and 200 under one main account give 500 on its row. On the detail
      // rows the case yields null and so does the sum; their amount is in tr_DetAmnt.
      f->SQLExpr = QStringLiteral("sum(case when oa_IsCre = 0 then %1 else null end)").arg(name);
      f->IsAggregate = true;
      f->ReadOnly = true;
      // The grouping that folds the main-account rows needs an aggregate.
      f->AlwaysUsed = true;
    } else if (const auto m = accColumn.match(expr); m.hasMatch()) {
      // The WITH clause does not select this column, so ma.%1 would name a column that does not
      // exist and the query would fail.
      if (!mainCols.contains(m.captured(1), Qt::CaseInsensitive))
        continue;
      TDDField* f = addField(dsd_Transes, s);
      f->SQLExpr = QStringLiteral("(case when oa_IsCre = 1 then ac.%1 else ma.%1 end)").arg(m.captured(1));
      // The expression now reads two tables, ac and ma, so the copied name of a single join no
      // longer describes it.
      f->SetJoinTableName(QString());
      f->ReadOnly = true;
    } else if (isDetailOnly(s)) {
      TDDField* f = addField(dsd_Transes, s);
      // Null on the main-account rows keeps them alike; a value differing from line to line would
      // split one main account into several rows.
      f->SQLExpr = QStringLiteral("(case when oa_IsCre = 0 then NULL else %1 end)").arg(expr);
      // The join stays named, so that the query joins the table only when
      // a printed field needs it.
      f->MasterFieldName.clear();
      f->ReadOnly = true;
    }
  }
  // The layout's own fields; the ones the order and grouping read are
  // always selected.
  auto always = [](TDDField* f) {
    f->AlwaysUsed = true;
    return f;
  };
  always(newField(dsd_Transes, "oa_IsCre", dftInteger, QStringLiteral("oa_IsCre"),
                  QStringLiteral("سطر حساب كل (0) يا جزء (1)")));
  // The line's order appears on detail rows alone; on main-account rows it is null, so it does not
  // keep them from folding.
  always(newField(dsd_Transes, "tr_OrderEx", dftInteger,
                  QStringLiteral("(case when oa_IsCre = 1 then tr_Order else null end)"),
                  QStringLiteral("رديف سطر جزء")));
  // A line whose debit is not above zero counts as credit, including one with zero on both sides.
  always(newField(dsd_Transes, "tr_IsCre", dftInteger, QStringLiteral("(case when tr_Deb > 0 then 0 else 1 end)"),
                  QStringLiteral("طرف سطر (بدهكار 0، بستانكار 1)")));
  // Read from ma on both kinds of row, so that a detail row carries the code of the main account
  // it stands under.
  always(newField(dsd_Transes, "tr_MAccCode", dftString, QStringLiteral("ma.acc_Code"), QStringLiteral("كد حساب كل")))
      ->Size = 255;
  // With a debit of 300 and a credit of 0 the detail row shows 300; main-account rows show nothing
  // here.
  newField(dsd_Transes, "tr_DetAmnt", dftCurrency,
           QStringLiteral("(case when oa_IsCre = 1 then tr_Deb + tr_Cre else null end)"), QStringLiteral("مبلغ جزء"));
  // Without CommonDD_DM, or where a dataset lacks the owner field, the owner is left without its
  // pick list.
  if (CommonDD_DM)
    for (TDDField* owner :
         {dsd_Art->FindField(QStringLiteral("art_OwnerSW")), dsd_Transes->FindField(QStringLiteral("tr_OwnerSW"))})
      if (owner)
        CommonDD_DM->SetOwnerSWPickList(owner);
}

// With mainLevel 2 the clause takes the accounts of level 2 and those of level 1 whose
// acc_ChildrenDigitCount is 0, so a line on a shallow leaf account still finds a main account.
// Both %1 places, the clause's column names and its select list, get the same text.
QString TArtKDM_DD_DM::MainAccsPrefix(int mainLevel) {
  const QStringList cols = mainAccColumns();
  return QStringLiteral(
             "with _MainAccs (%1) as (select %1 from _Accs where (acc_Level = %2) or "
             "((acc_Level < %2) and (acc_ChildrenDigitCount = 0)))")
      .arg(cols.join(QStringLiteral(", ")))
      .arg(mainLevel);
}

// ---- TArtKDMPrnTmpl

TArtKDMPrnTmpl::TArtKDMPrnTmpl(TComponent* owner, int mdNum)
    : TBaseArtPrnTmpl((app().CheckRight(FacPrintArts), owner), AccDDId(ArtKDMPrnTmplDDIdSlot), mdNum,
                      ArtKDM_DD_DM->dd_Art, ArtKDM_DD_DM->dsd_Transes) {}

// The constructor checks the print right before the base class is built, so a refusal raises and
// no template is returned. ArtKDM_DD_DM must already be made, as the constructor reads its
// datasets.
TArtKDMPrnTmpl* TArtKDMPrnTmpl::Make(TComponent* owner) {
  auto* t = Create<TArtKDMPrnTmpl>(owner, app().GetSettings()->GetMDDef(AccDDId(ArtKDMPrnTmplDDIdSlot)));
  t->SetDefaultRequest();
  t->LoadKDMOptions();
  return t;
}

void TArtKDMPrnTmpl::SetDefaultRequest() { SetPrintParams(AccArtDefaultRequest()); }

void TArtKDMPrnTmpl::LoadKDMOptions() {
  const TSettings* s = app().GetSettings();
  MainAccBold = s->ArtPrnMainAccBold;
  DetCreIndent = s->ArtPrnDetCreIndent;
}

// The settings are written first and read back by LoadKDMOptions, so the members and the stored
// options agree. The prefix is rebuilt from the current main-account level.
void TArtKDMPrnTmpl::ApplyKDMSetup(bool mainAccBold, double detCreIndent) {
  TSettings* s = app().GetSettings();
  s->ArtPrnMainAccBold = mainAccBold;
  s->ArtPrnDetCreIndent = detCreIndent;
  LoadKDMOptions();
  LinesDef()->SQLPrefix = TArtKDM_DD_DM::MainAccsPrefix(app().SysInf().AccMainLevel);
}

// A prefix that is already set is kept; the clause must be in place before the base class prepares
// the report.
void TArtKDMPrnTmpl::PrepareTheReport(bool background) {
  // A print that skipped the setup still reads its main accounts.
  if (TDataSetDef* lines = LinesDef(); lines && lines->SQLPrefix.isEmpty())
    lines->SQLPrefix = TArtKDM_DD_DM::MainAccsPrefix(app().SysInf().AccMainLevel);
  TBaseArtPrnTmpl::PrepareTheReport(background);
}

// Walks DetailBnd and its chain of child bands, changing the bold bit and leaving the other style
// bits as they are.
void TArtKDMPrnTmpl::setLinesBold(bool bold) {
  for (TBRCustomBand* b = DetailBnd; b; b = b->GetChildBand()) {
    TFontStyles style = b->Font()->Style();
    style = bold ? (style | (1u << fsBold)) : (style & ~(1u << fsBold));
    b->Font()->SetStyle(style);
  }
}

// The base class handles the band first, then the row's kind decides the look. Without a dataset
// or an oa_IsCre field the band stays as the base class left it.
void TArtKDMPrnTmpl::DetailBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand) {
  TBaseArtPrnTmpl::DetailBndBeforePrint(Sender, PrintBand);
  TDataSet* lines = DetailBnd->DataSet();
  TField* row = lines ? lines->FindField(QStringLiteral("oa_IsCre")) : nullptr;
  if (!row)
    return;
  if (row->AsInteger() != 0) {
    // The same bands print both kinds of row, so the bold set for a main-account row must be taken
    // off again. With MainAccBold off the fonts are not touched.
    if (MainAccBold)
      setLinesBold(false);
    TField* side = lines->FindField(QStringLiteral("tr_IsCre"));
    // With DetCreIndent 5 a credit line is indented by 6 and a debit line by 1.
    IndentAccNames(side && side->AsInteger() > 0 ? DetCreIndent + 1 : 1);
  } else if (MainAccBold) {
    setLinesBold(true);
  }
}
