// The server module's providers besides the free-command one: the dynamic
// provider `TheDSP` and the providers of stored definitions, form layouts
// (`ZfdDP`), print templates (`ZpdDP`) and column sets (`MDDP`). Every one
// asks the module's evaluator, which holds the caller's rights for the call,
// before it reads or writes; a refusal raises the access-level error.
#pragma once

#include "client/UserRows.h"
#include "core/OrvaDSP.h"

#include <functional>

class TOrvaVQSrvDM;

inline constexpr char SAccessLevelError[] = "خطاي سطح دستيابي كاربر به اطلاعات.";
inline constexpr char SPrivilegedInstruction[] = "Privileged instruction";

inline constexpr char ZfdDPName[] = "ZfdDP";
inline constexpr char ZpdDPName[] = "ZpdDP";
inline constexpr char MDDPName[] = "MDDP";

inline constexpr char SNoDeleteBuiltInFormDef[] = "حذف فرمهاي پايه سيستم ميسر نيست.";

// The users' rows as the server keeps them whoever writes them: facility
// sets in their stored form, no report-only group, and a change log that
// the server writes (newest entry first, cut to its first characters).
inline constexpr char SBadFacilitySet[] = "مجموعه امكانات كاربر نادرست است.";

// A provider of stored definitions of one kind (parameter `AKind`): the
// kind read, inserted (new value), modified (old value, and the new one
// when it changes) or deleted (old value) must be one the caller may use;
// deleting needs a facility besides. A new row without an order is put
// after the rows of its kind.
//
// With a built-in column (`fd_OrvaId` of form definitions), a row whose
// column is set is the system's own: deleting it is refused, and only an
// administrator may change the column or move a row to another kind.
class TDefinitionDSP : public TOrvaDSP {
 public:
  using TKindRight = std::function<bool(int kind)>;
  TDefinitionDSP(const QString& name, std::unique_ptr<TProviderDataSet> dataSet, const QString& kindField,
                 TKindRight canUseKind, std::function<bool()> canDelete, const QString& orderField = QString(),
                 const QString& builtInField = QString());
  void DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS, TUpdateKind UpdateKind,
                            bool& Applied) override;

  void DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& Count, int& Options, QString& CommandText,
                       QByteArray& Params, QString& OwnerData) override;
  // These read the dataset's own kind.
  void DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, QString& OwnerData) override;
  void DoSearchRequest(TDOMDocument& ReqXML, TDOMDocument& RepXML, int& ErrNo, QString& ErrStr,
                       bool& Handled) override;

 private:
  void checkKind(const QVariant& kind) const;
  QVariant ownKind() const;
  static bool changes(TDeltaRecord& rec, const QString& field);
  QString kindField_;
  QString orderField_;
  QString builtInField_;
  TKindRight canUseKind_;
  std::function<bool()> canDelete_;
};

// Adds TheDSP, ZfdDP, ZpdDP and MDDP to the module.
void AddModuleProviders(TOrvaVQSrvDM& dm);
