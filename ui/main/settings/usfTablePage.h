// A settings page declared as the table of its controls: each row names a
// control (the property it edits is the name after the prefix unless the
// row names another), its caption or items and its kind; the page binds
// every row to the published property of the settings record of its mode
// by name, loads and stores them, and applies the conventions every page
// shares:
//
// - A user page with a twin system page carries `cb_UseSys`: while it is
//   checked every other control and its label are disabled; the page still
//   loads and stores them.
// - Number boxes hold integers unless the row gives decimals; an empty box
//   stores 0.
// - A drop-down list or radio group stores the position of the chosen item,
//   or the row's value of it; a list whose stored value matches no item
//   shows none and, left so, keeps the stored value.
// - A check list stores a 32-bit set, bit n for item n.
// - A box may enable other controls while checked (the new-page box of a
//   print page enables the box that restarts page numbers).
// - A department switch guarded by a facility is shown off and disabled
//   without it and is not stored: the user's preference stays, and the
//   readers apply the facility.
// - An entity list offers "تعيين نشده" (key 0) first, then the items of its
//   registered list (SettingsProviders.h), and stores the chosen key; a key
//   no longer in the list shows "تعيين نشده" and stores 0. While no list is
//   registered, the list offers only "تعيين نشده" and the stored key stays.
//
// The rules of a page beyond these (which control is enabled by which
// choice, what a store writes besides the controls) are the handlers of
// its class: ApplyRules runs at load and after every click or change.
#pragma once

#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/SettingsProviders.h"

#include <QVariant>
#include <vector>

class TControl;
class TLabel;

inline constexpr char SUseSysCaption[] = "استفاده از پيش فرض عمومي سيستم";
inline constexpr char SNotSetItem[] = "تعيين نشده";

// Captions and items that several pages share.
namespace usf {
inline constexpr char SIndentCaption[] = "فرورفتگي متن در سطوح مختلف (ميليمتر)";
inline constexpr char SForceNewPageCaption[] = "هر برگه در يك صفحه جداگانه چاپ شود";
inline constexpr char SResetPageNumCaption[] = "شماره صفحه در هر برگه از يك آغاز شود";
inline constexpr char SGroupByUnitCaption[] = "سرجمع مقادير نيز محاسبه شود";
inline constexpr char SGroupByCurrCaption[] = "سرجمع واحدهاي پول (ارز) محاسبه شود";
inline constexpr char SAllFYsCaption[] = "شامل برگههاي تمام سالها";
inline constexpr char SAllDeptsCaption[] = "شامل برگههاي تمام بخشها";
inline constexpr char SSheetStateLabel[] = "وضعيت برگهها";
inline const std::vector<const char*> FactoredItems = {"تمام موارد", "فقط برگههاي فاكتور يا برگشت نشده",
                                                       "فقط برگههاي قابل فاكتور شدن", "فقط برگههاي قابل برگشت فروش"};
inline const std::vector<const char*> ActivityItems = {"انجام نشود",
                                                       "فقط موارد راكد (فاقد گردش طي دوره) بازنمايي شوند",
                                                       "فقط موارد داراي گردش طي دوره بازنمايي شوند"};
}  // namespace usf

struct TusfField {
  enum TKind {
    Check,     // a check box: a Boolean
    InvCheck,  // a check box showing and storing the negation of its Boolean
    List,      // a drop-down list
    Radio,     // a radio group
    Num,       // a number box
    Amount,    // a fixed-point amount with thousands separators
    Text,      // a one-line text box
    Memo,      // a text of several lines, joined by line breaks
    Key,       // an entity list storing keys
    Bits,      // a check list storing a 32-bit set
    Note,      // a caption only
  };
  TKind Kind = Check;
  const char* Name = nullptr;
  // A box's or radio group's caption; the label of any other control.
  const char* Caption = nullptr;
  std::vector<const char*> Items = {};
  const char* Prop = nullptr;    // the property, when not the name after the prefix
  std::vector<int> Values = {};  // lists and radio groups: what each item stores
  const char* Source = nullptr;  // entity lists: the registered list's name
  int Facility = 0;              // a department switch: the facility it needs
  std::vector<const char*> Enables = {};  // boxes: the controls enabled while checked
  int MaxLength = 0;
  int Decimals = 0;  // number boxes and amounts
  int Columns = 0;   // check lists and radio groups
  // Entity lists: "تعيين نشده" stands first for key 0. Without it a stored
  // key missing from the list selects nothing, and nothing chosen stores 0.
  bool NoneItem = true;
};

namespace usf {
// The two boxes of a print page: the new-page box enables the box that
// restarts page numbers. The properties: the names after the prefix unless
// given.
std::vector<TusfField> PrintFields(const char* forceNewPage, const char* resetPageNum,
                                   const char* forceNewPageProp = nullptr, const char* resetPageNumProp = nullptr);
// The table of a page pair: the user page adds the use-system switch
// bound to useSysProp.
std::vector<TusfField> Paired(std::vector<TusfField> fields, TSettingsPageMode mode, const char* useSysProp);
}  // namespace usf

class TusfTablePage;
namespace usf {
// A user page of a few controls and no rule but the table's.
TusfTablePage* UserPage(TComponent* owner, int id, std::vector<TusfField> fields);
}  // namespace usf

class TusfTablePage : public TusfBase {
 public:
  // title: the caption above the controls; scroll: the controls stand in a
  // scrolling box.
  TusfTablePage(TComponent* owner, int pageId, TSettingsPageMode mode, std::vector<TusfField> fields,
                const char* title = nullptr, bool scroll = false);
  int GetPageId() const override { return pageId_; }
  void LoadPage() override;
  void StorePage() override;

  TSettingsPageMode Mode() const { return mode_; }
  // The record the page edits: the system settings or the user's.
  TPersistent* Record() const;
  // A control of the table by name; null for another name.
  TControl* Control(const QString& name) const;
  template <class T>
  T* Control(const char* name) const {
    return dynamic_cast<T*>(Control(QString::fromLatin1(name)));
  }
  TLabel* lbl_Title = nullptr;

 protected:
  // Enabling beyond the table's: calls Enable for each control a choice
  // governs.
  virtual void ApplyRules() {}
  // After the controls were loaded, before the rules run.
  virtual void AfterLoad() {}
  // After the controls were stored.
  virtual void AfterStore() {}
  // After the enabling was applied to the controls.
  virtual void AfterEnabling() {}
  // The items of an entity list; false while the list has no source (the
  // list then offers "تعيين نشده" only and its stored key stays). By
  // default the list registered under the row's Source.
  virtual bool ListItems(const TusfField& field, TSettingsList& items);
  // Disables the control (and its label) unless `on`; within ApplyRules.
  void Enable(const char* name, bool on);
  // Recomputes the enabling of every control.
  void UpdateEnabling();
  bool Checked(const char* name) const;
  int ItemIndex(const char* name) const;
  QVariant Value(const QString& prop) const;
  void SetValue(const QString& prop, const QVariant& value);
  // The bottom of the last control, for pages that add their own below.
  int NextTop() const { return nextTop_; }
  TWinControl* Host() const { return host_; }

 private:
  struct TRow {
    TusfField Field;
    TControl* Widget = nullptr;
    TLabel* Label = nullptr;
    bool Forced = false;    // a department switch without its facility
    bool Fixed = false;     // an entity list without its list: not stored
    std::vector<int> Keys{};  // entity lists: the key of each item
    bool Enabled = true;
  };
  QString propOf(const TRow& r) const;
  void build(TRow& r, int& top);
  void loadRow(TRow& r);
  void storeRow(TRow& r);
  void fillKeys(TRow& r);
  TRow* row(const QString& name);
  const TRow* row(const QString& name) const;

  int pageId_;
  TSettingsPageMode mode_;
  std::vector<TRow> rows_;
  TWinControl* host_ = nullptr;
  int nextTop_ = 0;
  bool updating_ = false;
};

namespace usf {
// Registers page id as a table page of class Page: a documented page's own
// class over TusfTablePage, which the page's table fills as any other.
template <class Page>
void RegisterTablePage(int id, TSettingsPageMode mode, std::vector<TusfField> fields, const char* title = nullptr,
                       bool scroll = false) {
  RegisterSettingsPage(id, mode,
                       [=](TComponent* o) -> TusfBase* { return Create<Page>(o, id, mode, fields, title, scroll); });
}
}  // namespace usf
