// What the screens use around a client dataset besides its pages: the
// search record that the search dialog fills (searched first among the
// loaded records, then by the server over all pages), the aggregates over
// the rows selected in a grid and the duration field.
#pragma once

#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TOrvaCDS;
class TPersistent;
class TStatusPanel;

// The search dialog's record, kept between searches.
struct TOrvaCDSLocateInf {
  bool Active = false;
  uint8_t MatchKind = 0;  // texts: 0 anywhere, 1 by Operator, 2 at the start
  int FieldIndex = 0;         // the field compared
  int DisplayFieldIndex = 0;  // the field the user chose (named in the message)
  uint8_t Operator = 0;       // = < > <= >= <>, 6 contains / all bits set
  uint8_t Scope = 0;          // 0 all rows, 1 onward from the current one, 2 backward
  bool LatinDate = false;
  uint8_t DateKind = 0;  // 0 date, 1 time, 2 both, 3 duration
  QString ValueText;
  QString DisplayText;
  int IntValue = 0;
  int64_t Int64Value = 0;
  long double ExtValue = 0;
  Currency CurrValue;
  QVariant BcdValue;
  bool BoolValue = false;
  TDateTime DateValue = 0;
  double DoubleValue = 0;
};

inline constexpr char SSearchNothingFound[] = "جستجوي زير يافتهاي ندارد.\r%s";
inline constexpr char SSearchNothingMore[] = "جستجوي زير يافته ديگري ندارد.\r%s";

// The operator of a server condition ("=" ... "Like") and its caption for
// messages (empty outside 0 to 6).
QString OrvaSearchOperatorText(int op);
QString OrvaSearchOperatorCaption(int op);
// The server condition of a search (before its escaping for the request).
QString OrvaServerSearchCondition(const TField& field, const TOrvaCDSLocateInf& L);
// Whether the field's current value matches the search; false for a field
// type no comparison knows.
bool OrvaSearchMatches(const TField& field, const TOrvaCDSLocateInf& L);

// One aggregate over the rows selected in a grid.
class TZfdMSAgg {
 public:
  bool IsCount = false;
  QString FieldName;
  QVariant Value = 0;
  TField* Field = nullptr;
};

// A grid whose rows can be selected: how many are, and the bookmark of each.
class IOrvaMultiSelect {
 public:
  virtual ~IOrvaMultiSelect() = default;
  virtual int SelectedCount() const = 0;
  virtual TBookmark SelectedBookmark(int index) const = 0;
};

// The aggregate field of a definition; a sum or count over the selected
// rows takes its value from its TZfdMSAgg.
class TOrvaAggField : public TAggregateField {
 public:
  TZfdMSAgg* MSAgg = nullptr;
};

// A duration typed as hours and minutes.
class TDurationField : public TFloatField {
 public:
  TDurationField();
};

inline constexpr char SConsumerRecCount[] = "تعداد: %d";
inline constexpr char SConsumerPage[] = "صفحه %d از %d";

// Change kinds a dataset tells its consumers, as a set of bits.
enum TOrvaCDSChange : int { ccRecCount = 1, ccPage = 2, ccOpen = 3, ccAutoApply = 4, ccAll = 7 };

// What a frame shows of its dataset: the record count and the page in two
// status panels, AutoApply in a menu item (checked while on) and two tool
// buttons, apply and cancel-changes (enabled while off), and callbacks.
// Any part may be absent; the frame owns it, the dataset only lists it.
class TOrvaCDSConsumer {
 public:
  virtual ~TOrvaCDSConsumer() = default;
  TPersistent* MenuItem = nullptr;
  TPersistent* ToolButton1 = nullptr;
  TPersistent* ToolButton2 = nullptr;
  TStatusPanel* RecCountPanel = nullptr;
  TStatusPanel* PageNoPanel = nullptr;
  std::function<void(TOrvaCDS* Sender)> OnRecCountChange, OnPageChange, OnAutoApplyChange;

  virtual void Notify(TOrvaCDS* Sender, int Changes);
};

class TDDField;

// Fields of a dataset with the field definitions they were made from, whose
// calculation or decide-by-value events the dataset runs.
class TExternalEventList {
 public:
  explicit TExternalEventList(TOrvaCDS* owner) : Owner(owner) {}
  TOrvaCDS* Owner;
  std::vector<std::pair<TField*, TDDField*>> Items;
  void Add(TField* field, TDDField* fieldDef) { Items.emplace_back(field, fieldDef); }
  void Clear() { Items.clear(); }
};

// What a dataset keeps for the screens around it: the multi-select
// aggregates, the consumers and the event lists.
struct TOrvaMSAggState {
  std::unique_ptr<TExternalEventList> CalcList, DecideList;
  int DecideLocks = 0;
  bool CalcInserting = false;  // the calculation is the new record's
  std::vector<TOrvaCDSConsumer*> Consumers;
  IOrvaMultiSelect* Grid = nullptr;
  std::vector<std::unique_ptr<TZfdMSAgg>> Aggs;
  // The selection the values were computed for.
  std::vector<TBookmark> Selection;
  bool Computed = false;
};
