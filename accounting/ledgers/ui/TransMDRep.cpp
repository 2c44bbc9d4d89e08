#include "accounting/ledgers/ui/TransMDRep.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"

TTransMDRepParams::TTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex,
                                     int formIndex)
    : TBaseTransMDRepParams(dataDef, linesDSD, showWait, imageIndex, formIndex) {
  CnvCurrList.Load();
}

TTransMDRepParams::~TTransMDRepParams() = default;

TBaseMstParams& TTransMDRepParams::MasterParams() {
  if (!master_)
    master_ = CreateMasterParams();
  return *master_;
}

void TTransMDRepParams::AddDetailFilter(QString& where) { ArtParams().AddArtWhere(where); }

void TTransMDRepParams::StepMaster(bool forward) {
  if (auto* tree = dynamic_cast<TMstTreeParams*>(&MasterParams())) {
    tree->AllDepts = ArtParams().AllDepts;
    tree->Dept = ArtParams().Dept;
  }
  MasterParams().StepMaster(forward);
}

void TTransMDRepParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  QString where;
  MasterParams().AddMasterWhere(where, false);
  masterDef->WhereClause = where;
}

void TTransMDRepParams::SetPrintMasterWhere(TDataSetDef* masterDef) {
  QString where = MstFilter()->AsWhereStr(masterDef, false);
  QString range;
  MasterParams().AddMasterWhere(range, true);
  TOrvaVQParams::AddAndCondition(where, range);
  masterDef->WhereClause = where;
}

void TTransMDRepParams::SetPrintMasterOrderBy(TDataSetDef* masterDef) {
  QString order = MstSort()->AsOrderStr(masterDef, false, true);
  MasterParams().AddMasterOrder(order);
  masterDef->OrderByClause = order;
}

void TTransMDRepParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = DetFilter()->AsWhereStr(linesDef, false);
  if (auto* det = dynamic_cast<TMstDetParams*>(&MasterParams()))
    det->LevelMask = ArtParams().DetLevels;
  QString link;
  MasterParams().AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
  QString filter;
  AddDetailFilter(filter);
  TOrvaVQParams::AddAndCondition(where, filter);
  linesDef->WhereClause = where;
}

void TTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TBaseTransMDRepParams::SetDetailTableSQL(linesDef);
  setCurrencyColumns(linesDef);
}

QString TTransMDRepParams::RateText(double rate) {
  if (!(rate > 0))
    return QString();
  // Twenty decimals: a rate down to 1e-20 keeps a digit.
  QString text = QString::number(rate, 'f', 20);
  while (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  if (text.endsWith(QLatin1Char('.')))
    text.chop(1);
  return text.toDouble() > 0 ? text : QString();
}

void TTransMDRepParams::setCurrencyColumns(TDataSetDef* linesDef) {
  auto set = [linesDef](const char* field, const QString& sql) {
    if (TDDField* f = linesDef->FindField(QString::fromLatin1(field)))
      f->SQLExpr = sql;
  };
  TArtParams& a = ArtParams();
  if (!a.CnvCurr) {
    set("tr_CnvCurr", QStringLiteral("tr_Curr"));
    set("tr_CurrDeb",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre >= 0 "
                       "then tr_CurrAmount else cast(0 as money) end)"));
    set("tr_CurrCre",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre < 0 "
                       "then tr_CurrAmount else cast(0 as money) end)"));
    set("tr_CurrDebPos",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre >= 0 "
                       "then tr_CurrAmount else - tr_CurrAmount end)"));
    set("tr_CurrCrePos",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre < 0 "
                       "then tr_CurrAmount else - tr_CurrAmount end)"));
    return;
  }
  const int unit = a.CnvCurrUnit;
  a.CnvRate = CnvCurrList.GetRate(unit);
  const QString r = RateText(a.CnvRate);
  set("tr_CnvCurr", QString::number(unit));
  if (r.isEmpty()) {
    TAccCltApp* app = AccCltApp();
    ShowMessageDlg(
        QString::fromUtf8(SNoCnvRate).replace(QLatin1String("%s"), app ? app->GetCurrUnitName(unit) : QString()),
        mtError, MsgBtn(mbOK));
    for (const char* f : {"tr_CurrDeb", "tr_CurrCre", "tr_CurrDebPos", "tr_CurrCrePos"})
      set(f, QStringLiteral("cast(null as money)"));
    return;
  }
  const QString u = QString::number(unit);
  set("tr_CurrDeb",
      QStringLiteral("(case when tr_Deb - tr_Cre < 0 then cast(0 as money) when tr_Curr = %1 then tr_CurrAmount "
                     "else cast((tr_Deb - tr_Cre) / %2 as money) end)")
          .arg(u, r));
  set("tr_CurrCre",
      QStringLiteral("(case when tr_Deb - tr_Cre >= 0 then cast(0 as money) when tr_Curr = %1 then tr_CurrAmount "
                     "else cast((tr_Cre - tr_Deb) / %2 as money) end)")
          .arg(u, r));
  set("tr_CurrDebPos", QStringLiteral("(case when tr_Curr = %1 then (case when tr_Deb - tr_Cre >= 0 then tr_CurrAmount "
                                      "else - tr_CurrAmount end) else cast((tr_Deb - tr_Cre) / %2 as money) end)")
                           .arg(u, r));
  set("tr_CurrCrePos", QStringLiteral("(case when tr_Curr = %1 then (case when tr_Deb - tr_Cre < 0 then tr_CurrAmount "
                                      "else - tr_CurrAmount end) else cast((tr_Cre - tr_Deb) / %2 as money) end)")
                           .arg(u, r));
}

void TTransMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  TBaseTransMDRepParams::PrepareCaptions(masterDef, linesDef);
  MasterParams().GetMstLevelText(MasterCaption);
  const TArtParams& a = ArtParams();
  TAccCltApp* app = AccCltApp();
  CurrNote = a.CnvCurr ? QString::fromUtf8(SCurrConverted)
                             .replace(QLatin1String("%s"), app ? app->GetCurrUnitName(a.CnvCurrUnit) : QString())
                       : QString::fromUtf8(SCurrNotConverted);
}

void TTransMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  TBaseTransMDRepParams::GetVirtualValue(contentId, value);
  if (contentId == tmcMasterCaption)
    value = MasterCaption;
  else if (contentId == tmcCurrNote)
    value = CurrNote;
}

void TTransMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TTransMDRepParams*>(&source)) {
    if (s->master_)
      MasterParams().Assign(*s->master_);
    CnvCurrList.Assign(s->CnvCurrList);
  }
}
