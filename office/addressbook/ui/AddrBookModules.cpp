/*
 * Ties the address book into the program by registering factories and callbacks that run later,
 * when a screen, print or command asks for them. The definition module and the hooks for other
 * screens are registered together and once only. The definition kinds pair each kind number with a
 * function that finds its data definition and one that makes its frame or print template. The menu
 * commands open the list and the relation names.
 */
#include "office/addressbook/ui/AddrBookModules.h"

#include "client/ui/OrvaCltApp.h"
#include "core/ui/CommonDD_DM.h"
#include "office/addressbook/ui/ABUsageDlg.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "office/addressbook/ui/AddrBookPrn.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/RecFGFrame.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

#include <mutex>

namespace {

void installHooks() {
  // The picker answers through the key reference; the name the selection also returns is dropped.
  SetAddrBookEntryPicker([](int& key) {
    QString name;
    return SelectAddrBookEntry(name, key, nullptr, true);
  });
  SetABRelatedOpener([](int abKey, const QString& surnameFirm) {
    TAddrBookParams p(false);
    // The list is restricted only when both the key list is filled and UseRelList is set. The name
    // goes into the caption for a single related entry.
    p.RelKeyList = {abKey};
    p.RelSubjectName = surnameFirm;
    p.UseRelList = true;
    ShowAddrBook(&p, false, 0, true);
  });
  SetABUsageShower([](int key) { ShowABUsage(key); });
}

}  // namespace

void RegisterAddrBookDDModules() {
  static std::once_flag once;
  // Repeated calls do nothing after the first, so the module is not registered twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAddrBookDD_DM>(owner); });
    installHooks();
  });
}

void RegisterAddrBookDefKinds() {
  // A function rather than the pointer itself: the definition module is fetched, and made if need
  // be, when the definition is asked for and not during registration.
  auto abDD = [] { return RequireAddrBookDD().dd_AddrBook; };
  TDefKindHandlers::RegisterForm(AddrBookListKind, abDD, &TAddrBookCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TAddrBookCDSFrame(false, false); });
  TDefKindHandlers::RegisterForm(
      AddrBookDlgKind, abDD, &TAddrBookDlgFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return TAddrBookDlgFrame::CreateForDefinitions(); }, u("تدوين يك سطر دفتر تلفن و نشاني"),
      u("محاوره دفتر تلفن و نشاني"));
  TDefKindHandlers::RegisterForm(
      AddrBookRelsKind, [] { return RequireAddrBookDD().dd_AddrBookRels; }, &TAddrBookRelsCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TAddrBookRelsCDSFrame(0); });
  // The location screens of kinds 9 and 11 (their dialog, 10, is the
  // locations' own row).
  auto glDD = [] { return RequireGeoLocsDD().dd_GeoLocs; };
  TDefKindHandlers::RegisterForm(GeoLocTreeFormKind, glDD, &TGeoLocTreeCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TGeoLocTreeCDSFrame(nullptr); });
  TDefKindHandlers::RegisterForm(
      GeoLocByNameFormKind, [] { return RequireGeoLocsDD().dd_GeoLocList; },
      &TSelectGeoLocByNameFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TSelectGeoLocByNameFrame(GeoPickAny); },
      u("انتخاب محل جغرافيايي با جستجو در نام"), u("جستجو در نام محل جغرافيايي"));
  // The print shares the kind number of the list screen but is registered separately, with a
  // template factory in place of a frame factory.
  TDefKindRow prints;
  prints.DataDef = abDD;
  prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TAddrBookPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(AddrBookListKind, prints);
}

void RegisterAddrBookCommands(TParentForm* mainForm) {
  RegisterMainCommand(QStringLiteral("mi_AddrBook"), [] { ShowAddrBook(nullptr, true, 0, false); });
  // The form pointer is captured as it is, so the main form must still exist whenever this command
  // runs.
  RegisterMainCommand(QStringLiteral("mi_AddrBookRelNames"), [mainForm] { ShowAddrBookRelNames(mainForm); });
}
