// The definition of a ledger and its lines (the tables _TstLedger and
// _TstLedgerLines) that the column-set tests and benchmark bind reports to.
#pragma once

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/ui/Forms.h"

// Builds its two data sets from the form text in kText, handed to the base class through
// DfmResources, and the accessors look them up by component name. A name changed in the text must
// therefore change in its accessor too. A line belongs to a ledger through l_MstNum, whose
// MasterFieldName is m_Num: lines with l_MstNum 7 hang on the ledger with m_Num 7.
class TTstLedgerDD : public TDataModule {
 public:
  explicit TTstLedgerDD(TComponent* owner) : TDataModule(owner) {}
  // The captions in the text are Persian, so it has to be decoded as UTF-8; a Latin-1 conversion
  // would break them.
  QStringList DfmResources() const override { return {QString::fromUtf8(kText)}; }
  // The static_cast checks nothing at run time, so dd_Ledger must stay a TDataDef in kText.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Ledger"))); }
  TDataSetDef* mst() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_Ledger"))); }
  TDataSetDef* lines() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_LedgerLines"))); }
  // Being a raw string, the text keeps its quotes and line breaks without escapes. Of the line
  // fields only l_Grp carries CanGroup.
  static constexpr const char* kText = R"(object TstLedgerDD: TDataModule
  object dd_Ledger: TDataDef
    _DataSetDef = dsd_Ledger
    DDId = 502
  end
  object dsd_Ledger: TDataSetDef
    DSName = 'LedgerDS'
    TableName = '_TstLedger'
    OrderByClause = 'm_Code'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'm_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        FieldName = 'm_Code'
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 40
        FieldName = 'm_Name'
      end
      item
        Desc = 'يادداشت'
        DataType = dftWideString
        Size = 4000
        FieldName = 'm_Note'
      end>
  end
  object dsd_LedgerLines: TDataSetDef
    DSName = 'LinesDS'
    TableName = '_TstLedgerLines'
    OrderByClause = 'l_Num'
    MasterDataSetDef = dsd_Ledger
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'l_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftInteger
        FieldName = 'l_MstNum'
        MasterFieldName = 'm_Num'
      end
      item
        Desc = 'گروه'
        DataType = dftWideString
        Size = 20
        FieldName = 'l_Grp'
        CanGroup = True
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 40
        FieldName = 'l_Desc'
      end
      item
        Desc = 'مقدار'
        DataType = dftInteger
        FieldName = 'l_Qty'
      end>
  end
end
)";
};
