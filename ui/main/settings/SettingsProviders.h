// What settings pages take from modules that own the data: the lists of
// entities a page chooses from (sales kinds, centres, sheet kinds...), the
// pickers behind ellipsis buttons, the captions of kinds and the small
// conversions a page needs from a module. A module registers its providers
// at start-up; a page asks by name each time it loads.
//
// Without a provider a page still loads and stores: an entity list offers
// only "تعيين نشده" and stores the key it found unchanged, a picker button
// is disabled, and a caption keeps the page's own text.
//
//   RegisterSettingsList(SListSalesKinds, [] { return TSettingsList{{3, "retail"}}; });
//   if (const TSettingsListProvider* p = FindSettingsList(SListSalesKinds)) ...
#pragma once

#include <QString>
#include <functional>
#include <vector>

class TComponent;
class TWARLevels;
class TWinControl;

struct TSettingsListItem {
  int Key = 0;
  QString Caption;
};
using TSettingsList = std::vector<TSettingsListItem>;

// The items of a list, in the order the list shows them.
using TSettingsListProvider = std::function<TSettingsList()>;
// A picker opened from a box: starts from the box's text; true with the
// chosen entity's key and code.
using TSettingsPicker = std::function<bool(const QString& text, int& key, QString& code)>;
// The caption of a numbered kind (empty: the page's own caption).
using TSettingsCaption = std::function<QString(int value)>;
// A number a module maps to another (a transaction kind to its bit
// position, a code to the dialog's result); -1: none.
using TSettingsMapping = std::function<int(int value)>;

// The map picker: opens at the coordinate text `coord`, with its marker
// when `marked`; true on OK, with the picked text in coord.
using TSettingsCoordPicker = std::function<bool(bool& marked, QString& coord)>;
// The editor of a collection of payroll report levels, made on `parent`
// and bound to `levels`, which it edits in place; forTranses: the levels
// of payroll events.
using TSettingsLevelsEditor =
    std::function<TWinControl*(TComponent* owner, TWinControl* parent, TWARLevels* levels, bool forTranses)>;

// Names of the lists.
inline constexpr char SListSalesKinds[] = "SalesKinds";
inline constexpr char SListSalesCenters[] = "SalesCenters";
inline constexpr char SListDeliveryConds[] = "DeliveryConds";
inline constexpr char SListPaymentMethods[] = "PaymentMethods";
inline constexpr char SListCostKinds[] = "CostKinds";
// Names of the pickers.
inline constexpr char SPickStock[] = "Stock";
inline constexpr char SPickInvCenter[] = "InvCenter";
// Names of the captions: the auxiliary line kinds 0 to 10 of proforma
// lines, the transaction kinds of service and service request lines, the
// grouping levels of the grouped multi-level balance.
inline constexpr char SCaptionAuxTransKind[] = "AuxTransKind";
inline constexpr char SCaptionSrvTransKind[] = "SrvTransKind";
inline constexpr char SCaptionSrvPreTransKind[] = "SrvPreTransKind";
inline constexpr char SCaptionMLBalLevel[] = "MLBalLevel";
// The caption of a payroll report level of a kind (TWARLevel.Kind).
inline constexpr char SCaptionWARLevelKind[] = "WARLevelKind";
// Names of the mappings: an inventory transaction kind to its position in
// the issue-kind list; a grouping level to the one the group definition
// dialog gives (-1: cancelled).
inline constexpr char SMapIssueKindIndex[] = "IssueKindIndex";
inline constexpr char SMapMLBalLevelDef[] = "MLBalLevelDef";

// A later registration of a name replaces the earlier one; an empty
// function removes it.
void RegisterSettingsList(const QString& name, TSettingsListProvider provider);
void RegisterSettingsPicker(const QString& name, TSettingsPicker picker);
void RegisterSettingsCaption(const QString& name, TSettingsCaption caption);
void RegisterSettingsMapping(const QString& name, TSettingsMapping mapping);

// The map picker with the point it starts from when no other is known;
// an empty picker removes it.
void RegisterSettingsCoordPicker(TSettingsCoordPicker picker, const QString& builtInCoord);
// The payroll module's levels editor; an empty one removes it.
void RegisterSettingsLevelsEditor(TSettingsLevelsEditor editor);

// Null while nothing is registered under the name.
const TSettingsListProvider* FindSettingsList(const QString& name);
const TSettingsPicker* FindSettingsPicker(const QString& name);
const TSettingsCaption* FindSettingsCaption(const QString& name);
const TSettingsMapping* FindSettingsMapping(const QString& name);

const TSettingsCoordPicker* FindSettingsCoordPicker();
QString SettingsBuiltInCoord();
const TSettingsLevelsEditor* FindSettingsLevelsEditor();

// The registered caption of a value, else `fallback`.
QString SettingsCaption(const QString& name, int value, const QString& fallback);
