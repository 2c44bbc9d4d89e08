// The voucher list's definitions: dd_Art (182), the headers of one owning
// module's vouchers with their users, department, operating centre,
// inventory sheet and the count and sums of their lines, and the payroll
// browse definition dd_WArtList (441), the same headers without the list's
// own computed and module fields. The line counts and sums come from the
// sub-select joined as _ATSSQ, which never groups every line of the books:
// for accounting it reaches each listed voucher's lines through their index,
// for the other modules it groups the lines of the vouchers the list selects.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

class TArtBaseDD_DM : public TDataModule {
  VIVUR_CLASS(TArtBaseDD_DM)
 public:
  explicit TArtBaseDD_DM(TComponent* owner);
  ~TArtBaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_Art = nullptr;
  TDataSetDef* dsd_Art = nullptr;
  TDataDef* dd_WArtList = nullptr;
  TDataSetDef* dsd_WArtList = nullptr;

  // Binds the handlers of the voucher definitions and copies the payroll
  // browse definition.
  void DataModuleCreate(TObject* Sender);

  // The _ATSSQ join text of a software kind: the line count and the debit
  // and credit sums of each voucher (its own lines for accounting, the lines
  // it originated for the others; those of the vouchers the condition over
  // _Arts selects).
  static QString LineCountJoinSQL(int swKind, const QString& artWhere);
  // The fields dd_WArtList leaves out of dsd_Art.
  static QStringList WArtListOmitted();
};

// The first TArtBaseDD_DM of the process (null before it is made).
extern TArtBaseDD_DM* ArtBaseDD_DM;

// RegisterVouchersDDModules registers the module after TArtMD_DD_DM, whose
// handlers it shares.
