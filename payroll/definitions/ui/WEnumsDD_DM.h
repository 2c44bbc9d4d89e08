// The payroll's enumerations (determinants): the groups (_WEnumGroups,
// dd_WEnumGroups 397) and their members (_WEnums, dd_WEnums 398), the
// lookups by code and key, the cached group list (WEnumGroupsCDS, code
// order) and the groups held in memory from login to logout, each with its
// members' dataset when its fields pick a member's name.
//
//   int key = 0;
//   if (WEnumsDD().GroupKeyByCode(3, key)) ...
//   QString caption = WEnumsDD().GetGroupCaption(key);   // "(3) grades"
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TComboBox;
class TField;
class TDataDef;
class TDataSetDef;
class TOrvaCDS;
class TStrings;
class TVirtualField;

inline constexpr char SWEnumGroupNotExistsAsk[] =
    "گروه معينکننده با کد \"%d\" وجود ندارد. \rآيا مايل به انتخاب گروه معينکننده ميباشيد؟";
inline constexpr char SWEnumDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWEnumAccNotFound[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWEnumNotExistsAsk[] =
    "عضو معينکننده با کد \"%d\" وجود ندارد. \rآيا مايل به انتخاب عضو معينکننده ميباشيد؟";

// Answers the members' virtual fields 1-3 (the group's code, name and other
// name) for the frames and templates that show one group's members.
class IWEnumGroupCaptions {
 public:
  virtual ~IWEnumGroupCaptions() = default;
  virtual QVariant GetVirtualValue(int content) const = 0;
};

// One group in memory; a group whose fields pick a member's name keeps its
// members (en_Key, en_Code, en_Name in code order) for that pick list.
class TWEnumGroup {
 public:
  TWEnumGroup(int key, int code, QString name, QString oName, bool hasLookup);
  ~TWEnumGroup();
  int Key = 0, Code = 0;
  QString Name, OName;
  bool HasLookup = false;
  // Null for a group without the flag; opened on first use.
  TOrvaCDS* EnumsCDS();
  // Reads the members again when their dataset is open.
  void RefreshEnums();

 private:
  std::unique_ptr<TOrvaCDS> enums_;
};

class TWEnumsDD_DM : public TDataModule {
  VIVUR_CLASS(TWEnumsDD_DM)
 public:
  explicit TWEnumsDD_DM(TComponent* owner);
  ~TWEnumsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_WEnumGroups = nullptr, *dd_WEnums = nullptr;
  TDataSetDef *dsd_WEnumGroups = nullptr, *dsd_WEnums = nullptr;

  // ---- lookups on the server ----
  bool GroupKeyByCode(int code, int& key);
  int GetEnumCode(int key);  // 0 when none
  bool EnumKeyByCode(int group, int code, int& key);

  // ---- the cached group list ----
  TOrvaCDS* WEnumGroupsCDS();  // opened on first use
  // The same dataset unopened, for the lookups bound before any login.
  TOrvaCDS* GroupsCacheDataSet();
  int CachedGroupKeyByCode(int code);  // 0 below 1 (the cache untouched) or unknown
  QString GetGroupCaption(int key);    // "(code) name"; empty when unknown
  QString GetGroupCode(int key);
  QString GetGroupName(int key);
  QString GetGroupOName(int key);
  // One "(code) name" per group in code order, the object the code (byCode)
  // or the key; the index of the item whose object is `wanted`, else 0.
  int FillGroupList(TStrings* list, bool byCode, int wanted);
  void FillGroupCombo(TComboBox* combo, int key);
  bool RefreshGroupsCache();

  // ---- typed codes (an unknown one offers the chooser) ----
  // Key 0 for an empty code (0); false (silently) when the user declines
  // or cancels; the chosen code replaces the typed one.
  bool ResolveGroupCode(int& code, int& key);
  bool ResolveEnumCode(int group, int& code, int& key);

  // ---- the groups in memory ----
  bool LoadEnumGroups();  // only when payroll is usable
  void ClearEnumGroups();
  TWEnumGroup* FindEnumGroup(int key);
  const std::vector<std::unique_ptr<TWEnumGroup>>& EnumGroups() const { return groups_; }
  void RefreshGroupEnums(int key);
  void RefreshAllGroupEnums();

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void dd_EnumsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_EnumsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  // A member's detail and account: a typed code resolves to a last-level
  // detail or account (the chooser offered for an unknown one), a key set
  // reads the joined code and names again, an emptied name unlinks, and the
  // ellipses open the pickers on the code or by name.
  void en_DetKeyValidate(TField* Sender);
  void en_AccKeyValidate(TField* Sender);
  void en_DetCodeValidate(TField* Sender);
  void en_AccCodeValidate(TField* Sender);
  void en_DetNameValidate(TField* Sender);
  void en_AccNameValidate(TField* Sender);
  void en_DetCodeEditBtnClick(TObject* Sender);
  void en_DetNameEditBtnClick(TObject* Sender);
  void en_AccCodeEditBtnClick(TObject* Sender);
  void en_AccNameEditBtnClick(TObject* Sender);

 private:
  bool locateGroup(int key);
  void codeValidate(TField* Sender, bool detail);
  void pick(TObject* Sender, bool detail, bool byName);
  // While a key's joined fields are read again the code handlers rest.
  int inKey_ = 0;
  std::unique_ptr<TOrvaCDS> groupsCache_;
  std::vector<std::unique_ptr<TWEnumGroup>> groups_;
};

extern TWEnumsDD_DM* WEnumsDD_DM;
TWEnumsDD_DM& WEnumsDD();
void RegisterWEnumsDDModules();

// The members' chooser the member resolver offers (the typed code in; true
// with the chosen member's code and key), registered by its dialog.
using TWEnumSelChooser = bool (*)(int group, int& code, int& key);
void SetWEnumSelChooser(TWEnumSelChooser chooser);
