// The proforma reference of a request line: the proforma or contract line
// a sale (6) or consumption (7) request serves.
#include "client/AccSysSettings.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <QVariant>

namespace {

// Raised when the reference key gives no row, before the line has been put into edit state.
constexpr char SProformaTransNotFound[] = "سطر پيشفاکتور يا قرارداد مرجع يافت نشد (يا حذف شده است).";
constexpr char SAdjProformaNotFound[] = "Sys Error: AdjProforma not found (TInvPreArtCDSFrame.SetProformaTransKey)";
constexpr char SProformaWrongAuxKind[] = "Sys Error: Wrong TransKind in TInvPreArtCDSFrame.SetProformaTransKey!";
constexpr char SSalesCaption[] = "فروش";
constexpr char SProformaRefWrongKind[] = "فقط رخدادهاي فروش و مصرف ميتوانند مرجع پيشفاكتور داشته باشند.";

QString pfText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Translates the current request line and its sheet head into the search limits of the proforma
// line list. The line's own values come first and the head fills in for a missing centre. The
// datasets are only read here; SetProformaTransKey does the writing once a reference has been
// picked.
void TInvPreArtCDSFrame::PrepareProformaTransListParams(TProformaTransesParams& params) {
  TDataSet* line = TransCDS();
  TDataSet* head = DynCDS.get();
  const int kind = SheetFieldInt(line, "iptr_TransKind");
  // The field itself is tested besides its value, so a form without the column and a line whose
  // kind is still null are both refused, as is any kind but 6 and 7.
  TField* kindField = SheetField(line, "iptr_TransKind");
  if (!kindField || kindField->IsNull() || (kind != 6 && kind != 7))
    throw Exception(pfText(SProformaRefWrongKind));
  // A sale (6) searches side 1 and a consumption (7) side 2.
  params.Side = kind == 6 ? 1 : 2;
  TField* mat = SheetField(line, "iptr_MatCode");
  // Start and end get the same code, which narrows the range to the line's goods. Without the
  // column both are empty.
  params.MatStCode = params.MatEndCode = mat ? mat->AsString() : QString();
  // The line's centre code; a form without its column has the key.
  TField* center = SheetField(line, "iptr_InvCenterCode");
  QString centerCode = center ? center->AsString() : QString();
  if (!center && SheetFieldInt(line, "iptr_InvCenterKey") > 0) {
    QString name;
    int level = 0, childDigits = 0, roles = 0;
    if (!AccCltApp()->GetInvCenterInf(SheetFieldInt(line, "iptr_InvCenterKey"), centerCode, level, childDigits, name,
                                      roles))
      centerCode.clear();
  }
  // The head's centre counts only when the line gave neither a code nor a key that could be
  // resolved to one.
  if (centerCode.isEmpty())
    if (TField* headCenter = SheetField(head, "ipart_InvCenterCode"))
      centerCode = headCenter->AsString();
  params.ICStCode = params.ICEndCode = centerCode;
  // A head without a date leaves EndDate as the caller set it.
  if (TField* date = SheetField(head, "ipart_Date"); date && !date->IsNull())
    params.EndDate = date->AsDateTime();
  // The same key SetProformaTransKey leaves out of the requested sum, so a line does not compete
  // with itself.
  params.ExcludedPreTransKey = SheetFieldInt(line, "iptr_Key");
  params.Dept = SheetFieldInt(head, "ipart_Dept");
}

// Makes proforma line `key` the reference of the current request line and takes over its goods,
// unit, remaining amount, kind and centre. Both lookups run before the line is touched, so a
// reference that cannot be found leaves the line as it was.
void TInvPreArtCDSFrame::SetProformaTransKey(int key) {
  TAccCltApp& app = *AccCltApp();
  TDataSet* line = TransCDS();
  // The remainder: the line's amount with its adjustments, less what the
  // other current or finished requests already ask of it.
  TReqQuery q(
      app,
      QStringLiteral("prtr_MatKey, pr_CustKey, prtr_MinorUnit, cast(prtr_Amount - coalesce(prtrm_Amount, 0) + "
                     "coalesce(ATAmnt, 0) as bigint) as prtr_Remain, prtr_TransKind, pr_AdjProformaKey, "
                     "prtr_AuxTransKind, prtr_MatSpec from "
                     "_ProformaTranses inner join _Proformas on pr_Key = prtr_ProformaKey left outer join (select "
                     "prtr_AdjTransKey as ATKey, sum(prtr_Amount) as ATAmnt from _ProformaTranses group by "
                     "prtr_AdjTransKey) _ATSQ on ATKey = prtr_Key left outer join (select iptr_ProformaTransKey as "
                     "prtrm_Key, Sum(iptr_Amount) as prtrm_Amount from _InvPreTranses where (iptr_State < 2) and "
                     "(iptr_ProformaTransKey is not null) and (iptr_Key <> ?) group by iptr_ProformaTransKey) SPT on "
                     "prtrm_Key = prtr_Key where (prtr_Key = ?)"),
      {qpInt(SheetFieldInt(line, "iptr_Key")), qpInt(key)});
  // The joins are outer and their sums coalesced, so a proforma line without adjustments or
  // requests still gives a row, and no row means the key itself is gone. Example: an amount of
  // 100, adjustments adding up to -20 and 30 asked by other requests leave 50, which arrives as
  // the integer 500000.
  if (!q.HasRow())
    throw Exception(pfText(SProformaTransNotFound));
  // Everything needed is copied into locals before the second query: the remainder is read through
  // app.ReqCDS(), which belongs to the application and not to q.
  const int mat = q.Int(0), minorUnit = q.Int(2), transKind = q.Int(4), adjProforma = q.Int(5), auxKind = q.Int(6);
  int customer = q.Int(1);
  // The amounts as stored: an expression of them reaches the client as the
  // count of ten-thousandths it is.
  const Currency remain = Currency::fromRaw(app.ReqCDS()->Fields()[3]->AsLargeInt());
  const QString matSpec = q.Text(7);
  // An adjusting proforma takes its customer from the proforma it adjusts. That customer may
  // become the line's centre further down.
  if (adjProforma > 0) {
    TReqQuery main(app, QStringLiteral("pr_CustKey from _Proformas where pr_Key = ?"), {qpInt(adjProforma)});
    if (!main.HasRow())
      throw Exception(QString::fromLatin1(SAdjProformaNotFound));
    customer = main.Int(0);
  }

  // A line already being edited or inserted stays in that state; Edit is needed just when it is
  // merely browsed.
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  SheetSetIfDiffers(line, "iptr_MatKey", mat);
  // An empty specification in the proforma does not wipe the one on the line.
  if (!matSpec.isEmpty() && SheetField(line, "iptr_MatSpec"))
    SheetSetIfDiffers(line, "iptr_MatSpec", matSpec);
  SheetSetIfDiffers(line, "iptr_ProformaTransKey", key);
  if (minorUnit > 0) {
    SheetSetIfDiffers(line, "iptr_MinorUnit", minorUnit);
  } else {
    // Without a minor unit the minor amount has no meaning, so both are cleared together and no
    // figure from an earlier reference stays behind.
    SheetSetIfDiffers(line, "iptr_MinorUnit", QVariant());
    SheetSetIfDiffers(line, "iptr_MinorAmount", QVariant());
  }
  SheetSetIfDiffers(line, "iptr_Amount", QVariant::fromValue(remain));
  // The reference decides the kind: 0 in the proforma line makes the request a sale (6), any other
  // value a consumption (7), whatever the line was before.
  SheetSetIfDiffers(line, "iptr_TransKind", transKind != 0 ? 7 : 6);

  // The centre: an auxiliary kind's, or the sales centre when a customer
  // need not be the centre, from the system settings; else the customer.
  int center = 0;
  TAccSysSettings* settings = app.GetSettings() ? app.GetSettings()->GetSysSettings() : nullptr;
  if (transKind != 0) {
    // The range is checked before the value is used to look up a centre in the settings.
    if (auxKind < 0 || auxKind > 10)
      throw Exception(QString::fromLatin1(SProformaWrongAuxKind));
    // Missing settings or an unset centre give 0, which skips the check and lets the customer take
    // over below.
    center = settings ? settings->GetAuxIC(auxKind) : 0;
    if (center > 0)
      CheckSettingsInvCenter(
          app, center, ProformaRefs::AuxTransKindCaption ? ProformaRefs::AuxTransKindCaption(auxKind) : QString());
  } else if (app.SysInf().AllowCustICMismatch) {
    center = settings ? settings->SRevMainICKey : 0;
    if (center > 0)
      CheckSettingsInvCenter(app, center, pfText(SSalesCaption));
  }
  // Example: a consumption whose auxiliary kind has no centre in the settings, with customer key
  // 250, gets centre 250. If the customer is not positive either, the line keeps the centre it
  // had.
  if (center <= 0)
    center = customer;
  if (center > 0)
    SheetSetIfDiffers(line, "iptr_InvCenterKey", center);
}
