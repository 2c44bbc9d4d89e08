// The inventory centres' definition module: the centre tree dd_InvCenters
// and the centre list dd_InvCenterList (197) over _InvCenters with their
// detail accounts and sales calculation groups, the handlers of those
// links, the captions of centres and roles and the centre role a
// transaction kind asks for; and TICHTMLFileMngr, the naming of the files
// and e-mails of a report split by centre. One module for the process,
// made after TInvCommonDD_DM, whose complete centre group the list takes.
//
//   InvCentersDD_DM->GetRolesCaption(0b101);          // "مصرف كالا يا خدمات + مشتري"
//   TInvCentersDD_DM::GetTransKindSide(7);            // 0: a consumer
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TVirtualField;

inline constexpr char SCenterKeyNotFound[] = "Center Key Not Found";
inline constexpr char SCenterDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SCenterCalcGroupNotFound[] = "گروه محاسباتي فروش مورد نظر يافت نشد (يا حذف شده است)";

// A frame or print template that answers the virtual fields of the centre
// definitions: the group fields 1 to 4 of dd_InvCenters and the print
// variables its parameters declared.
class IInvCenterVDataSource {
 public:
  virtual ~IInvCenterVDataSource() = default;
  virtual void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) = 0;
};

class TInvCentersDD_DM : public TDataModule {
  VIVUR_CLASS(TInvCentersDD_DM)
 public:
  explicit TInvCentersDD_DM(TComponent* owner);
  ~TInvCentersDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvCenters = nullptr;
  TDataSetDef* dsd_InvCenters = nullptr;
  TDataDef* dd_InvCenterList = nullptr;
  TDataSetDef* dsd_InvCenterList = nullptr;

  // 0 when the centre is gone or has no detail account.
  int GetCenterDetKey(int key);
  // "(code) name"; SCenterKeyNotFound for a key without a centre.
  QString GetCenterCaption(int key);
  // The captions of the set roles joined by " + ".
  QString GetRolesCaption(int roles) const;
  // Empty for a bit without a role.
  QString GetRoleCaption(int bit) const;
  // The roles field of the centres' definition with its pick list.
  const TDDField* RolesField() const;

  // The role a transaction kind asks of its centre: 1 supplier for
  // receipts and their returns (0-5, 12-17, 24-29), 0 consumer for issues
  // and their returns (6-11, 18-23, 30-35), -1 none.
  static int GetTransKindSide(int kind);
  // Issues other than a sale and their returns: 7-11, 19-23, 31-35.
  static bool IsNonSalesIssueKind(int kind);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void scg_KeyValidate(TField* Sender);
  void scg_CodeValidate(TField* Sender);
  void scg_CodeEditBtnClick(TObject* Sender);
  void dd_InvCentersGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvCentersGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvCenterListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_InvCenterListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  // Up while a key validation re-reads the joined fields.
  bool validating_ = false;
};

extern TInvCentersDD_DM* InvCentersDD_DM;
// Raises when the module was not made.
TInvCentersDD_DM& RequireInvCentersDD();

// The naming of a report split by centre: one HTML file or one e-mail per
// centre. The five field definitions of the print data (centre code and
// name, its detail's code and name, the address book's main e-mail) are
// bound by the last GetNamingList, or validating GetEmail, and shared by
// every report; a definition that goes away unbinds them.
class TICHTMLFileMngr {
 public:
  TICHTMLFileMngr() = delete;

  // Naming modes: the index of the list.
  enum : int { nmRowNum, nmCode, nmCodeName, nmDetCode, nmDetCodeName, nmEmail };

  static void GetNamingList(TDataSetDef* dsd, QStringList& list);
  // Raises when a field the mode needs is not in the print form.
  static void Prepare(int mode);
  // Appends " - " and the current row's text of the mode to fileName when
  // there is one; finalized tells whether it did. Mode 0 and modes above 5
  // change nothing. The text cannot take the file out of its folder.
  static void GetFileName(QString& fileName, bool& finalized, int mode);
  // With validate: binds the centre's code and name and the e-mail from dsd
  // and raises for the first of e-mail, name, code the print form lacks.
  // Without: the current row's address, and "code - name" as the name.
  static void GetEmail(TDataSetDef* dsd, bool validate, QString& name, QString& address);
};
