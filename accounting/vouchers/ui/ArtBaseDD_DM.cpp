#include "accounting/vouchers/ui/ArtBaseDD_DM.h"

#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmText.h"

#include <mutex>

static void initArtBaseResources() { Q_INIT_RESOURCE(vouchersdd); }

TArtBaseDD_DM* ArtBaseDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TArtBaseDD_DM, TDataModule, CreatableFactory<TArtBaseDD_DM>(), [](TClassBuilder<TArtBaseDD_DM>& b) {
  b.MemberField("dd_Art", &TArtBaseDD_DM::dd_Art);
  b.MemberField("dsd_Art", &TArtBaseDD_DM::dsd_Art);
  b.MemberField("dd_WArtList", &TArtBaseDD_DM::dd_WArtList);
  b.MemberField("dsd_WArtList", &TArtBaseDD_DM::dsd_WArtList);
  b.Method("DataModuleCreate", &TArtBaseDD_DM::DataModuleCreate);
})

TArtBaseDD_DM::TArtBaseDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initArtBaseResources);
  if (!ArtBaseDD_DM)
    ArtBaseDD_DM = this;
}

TArtBaseDD_DM::~TArtBaseDD_DM() {
  if (ArtBaseDD_DM == this)
    ArtBaseDD_DM = nullptr;
}

QStringList TArtBaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/vouchersdd/TArtBaseDD_DM.dfm"))};
}

QStringList TArtBaseDD_DM::WArtListOmitted() {
  return {QStringLiteral("art_CalcNum"),      QStringLiteral("art_OpCenterKey"),  QStringLiteral("art_OpCenterCode"),
          QStringLiteral("art_OpCenterName"), QStringLiteral("art_OpCenterKind"), QStringLiteral("art_InvSeriesNum")};
}

QString TArtBaseDD_DM::LineCountJoinSQL(int swKind, const QString& artWhere) {
  if (swKind == 0) {
    // An accounting voucher's own lines, reached through their voucher-key
    // index for each voucher the list reads: the planners evaluate the
    // sub-selects for the rows the list returns, so the first page costs
    // the same whatever the size of the books.
    auto of = [](const char* aggregate) {
      return QStringLiteral("(select %1 from _Transes where tr_ArtKey = ats.art_Key and tr_TotalState = 0)")
          .arg(QLatin1String(aggregate));
    };
    return QStringLiteral(
               "(select ats.art_Key as ATSKey, %1 as ATSCount, %2 as art_ATSDeb, %3 as art_ATSCre from _Arts ats) "
               "ATSSQ")
        .arg(of("Count(tr_Key)"), of("Sum(tr_Deb)"), of("Sum(tr_Cre)"));
  }
  // The lines a module's voucher originated carry no index of their own:
  // one grouped read, of the lines of the vouchers the list's condition
  // selects only (without the user's filter, which may name the list's
  // joins; a wider set only costs a few more groups).
  QString where = QStringLiteral("tr_TotalState = 0");
  if (!artWhere.isEmpty())
    where += QStringLiteral(" and tr_OrgArtKey in (select art_Key from _Arts where %1)").arg(artWhere);
  return QStringLiteral(
             "(select tr_OrgArtKey as ATSKey, Count(tr_Key) as ATSCount, Sum(tr_Deb) as art_ATSDeb, Sum(tr_Cre) as "
             "art_ATSCre "
             "from _Transes where %1 group by tr_OrgArtKey) ATSSQ")
      .arg(where);
}

void TArtBaseDD_DM::DataModuleCreate(TObject*) {
  if (!ArtMD_DD_DM)
    throw EDataDefError(QStringLiteral("Sys Error: TArtMD_DD_DM is made before TArtBaseDD_DM"));
  TArtMD_DD_DM& md = *ArtMD_DD_DM;
  // The handlers of the fields the voucher screens share (the base number,
  // the user numbers' names, the operating-centre picker).
  for (int i = 0; i < dsd_Art->Fields()->Count(); ++i) {
    TDDField* f = dsd_Art->Fields()->GetItem(i);
    for (TDataSetDef* group : {md.dsd_ArtBase, md.dsd_ArtUsers, md.dsd_ArtOtherInf}) {
      const TDDField* shared = group ? group->FindField(f->FieldName) : nullptr;
      if (!shared)
        continue;
      if (!f->OnCalc)
        f->OnCalc = shared->OnCalc;
      if (!f->OnValidate)
        f->OnValidate = shared->OnValidate;
      if (!f->OnEditBtnClick)
        f->OnEditBtnClick = shared->OnEditBtnClick;
    }
  }
  if (TDDField* code = dsd_Art->FindField(QStringLiteral("art_OpCenterCode")); code && !code->OnEditBtnClick)
    for (TDataSetDef* group : {md.dsd_ArtBase, md.dsd_ArtOtherInf})
      for (int i = 0; group && i < group->Fields()->Count(); ++i)
        if (group->Fields()->GetItem(i)->OnEditBtnClick &&
            group->Fields()->GetItem(i)->FieldName.startsWith(QLatin1String("op_Code"), Qt::CaseInsensitive))
          code->OnEditBtnClick = group->Fields()->GetItem(i)->OnEditBtnClick;
  // The owning modules' names on art_OwnerSW.
  if (TDDField* ows = dsd_Art->FindField(QStringLiteral("art_OwnerSW")); ows && CommonDD_DM) {
    CommonDD_DM->SetOwnerSWPickList(ows);
    ows->SetEditStyle(desPickListOnly);
  }
  // The list's report variables, answered by its frame and its print.
  dd_Art->OnGetVDataInFrame = ArtListGetVDataInFrame;
  dd_Art->OnGetVDataInTmpl = ArtListGetVDataInTmpl;
  // The payroll browse definition: the list's headers without its own
  // computed number, operating centre and inventory fields.
  const QString name = dsd_WArtList->Name();
  const QString desc = dsd_WArtList->Desc;
  dsd_WArtList->Assign(dsd_Art);
  dsd_WArtList->SetName(name);
  dsd_WArtList->Desc = desc;
  for (const QString& omitted : WArtListOmitted())
    dsd_WArtList->RemoveField(omitted);
}
