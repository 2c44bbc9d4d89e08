#include "inventory/documents/InvDocumentsServer.h"

#include "core/DynamicDSP.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/InvArtDateRequests.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvPreTransCarryOver.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/MatAmounts.h"
#include "inventory/documents/MultiTransPriceRequests.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/ShippedDefinitions.h"
#include "server/ShippedResourceForms.h"
#include "server/VivURSrvDM.h"

#include <memory>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvDocumentsShippedResources() {
  Q_INIT_RESOURCE(invdocsshipped);
  Q_INIT_RESOURCE(invdocsprints);
}

namespace {

// The edit locks a sheet's editor takes on its voucher's key and a goods
// request's editor on the request's key.
constexpr int kInvArtEditLock = 3;
constexpr int kInvPreArtEditLock = 2;

// Whether the apply being served says the user went on past the goods'
// limits the editor reported: set from its request, cleared after it. The
// hooks before them stay in the chain.
std::shared_ptr<bool> hookAmountsConfirmation(TVivURSrvDM& dm) {
  auto confirmed = std::make_shared<bool>(false);
  auto* dsp = dynamic_cast<TDynamicDSP*>(dm.FindProvider(QString::fromLatin1(TheDSPName)));
  if (!dsp)
    return confirmed;
  auto before = dsp->OnOrvaBeforeApplyUpdates;
  dsp->OnOrvaBeforeApplyUpdates = [before, confirmed](TCustomOrvaDSP* sender, TDOMDocument& req, TDOMDocument& rep) {
    *confirmed = !req.documentElement().selectNodes(QString::fromLatin1(SMatAmntConfirmElement)).empty();
    if (before)
      before(sender, req, rep);
  };
  auto after = dsp->OrvaAfterApplyUpdates;
  dsp->OrvaAfterApplyUpdates = [after, confirmed](TCustomOrvaDSP* sender, int maxErrors, int errors) {
    *confirmed = false;
    if (after)
      after(sender, maxErrors, errors);
  };
  return confirmed;
}

}  // namespace

TShippedDefinitions InvDocumentsShippedDefinitions() {
  static std::once_flag once;
  std::call_once(once, initInvDocumentsShippedResources);
  // The closing sheet's header dialog, where the generator's header and
  // general counterparty are typed, and the stock count sheet's, where the
  // stock-taking registration's are (with prices and in quantities only);
  // the request editor's, whose header holds what a clerk types and reads
  // (the centre's address-book fields stay for the print); the receipt
  // and issue sheets' header dialogs, with what a clerk types and reads on
  // a header (not the voucher's stamps and other-language names), and
  // their line dialogs, with what a clerk types on a line and
  // the names it reads back (the line's tens of reference and voucher-line
  // fields stay for the lists and prints); the generated forms of the sheet
  // kinds.
  static const QVector<TShippedResourceForm> table = {
      {440, 378, "ClosingInvArtDlg"},
      {369, 310, "CountingInvArtDlg"},
      {404, 345, "CountingInvArtDlg"},
      {335, 277, "InvPreArt"},
      {343, 285, "RcvInvArtDlg"},
      {344, 286, "RcvInvTransDlg"},
      {354, 295, "ExtInvArtDlg"},
      {355, 296, "ExtInvTransDlg"},
  };
  TShippedDefinitions shipped = ShippedResourceForms(table, QStringLiteral(":/invdocsshipped"));
  AppendShippedDefinitions(shipped, ShippedPrints(QStringLiteral(":/invdocsprints")));
  return shipped;
}

void RegisterInvDocumentsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  // The screen forms the generator made for the sheet editors' kinds, and
  // the sheets' print column sets.
  d.Shipped = InvDocumentsShippedDefinitions;
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    TSheetCaller caller;
    caller.UserNum = [&dm] { return dm.callerWriter().UserNum; };
    caller.LockedByOther = [&dm](int artKey, QString& holder) {
      return dm.otherHoldsLock(kInvArtEditLock, artKey, holder);
    };
    caller.RequestLockedByOther = [&dm](int preArtKey, QString& holder) {
      return dm.otherHoldsLock(kInvPreArtEditLock, preArtKey, holder);
    };
    caller.HasFacility = [&dm](int facility) { return dm.callerWriter().HasFacility(facility); };
    caller.AmountsConfirmed = [confirmed = hookAmountsConfirmation(dm)] { return *confirmed; };
    InvSheetRules::AddRules(seam.RowRules(), std::move(caller));
    // The renumbering requests are the accounting server's alone: the
    // general module (the table of waiting numbers reads it) leaves them.
    AttachInvRenumRequests(seam);
    ClosingInvArtRequests::Register(seam);
    InvArtStateRequests::Register(seam);
    MultiTransPriceRequests::Register(seam);
    InvArtDateRequests::Register(seam);
    InvPreTransCarryOver::Register(seam);
    InvArtFillRequests::Register(seam);
  };
  AddServerModule(std::move(d));
}
