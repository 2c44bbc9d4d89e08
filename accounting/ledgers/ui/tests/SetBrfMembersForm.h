// A stored screen form of the account set brief ledger: its main area the
// members' grid with the code, the name, the column templates and the
// totals.
#pragma once

inline constexpr char kSetBrfMembersForm[] = R"(object F: TZfdFrame
  Width = 900
  Height = 400
  object grd_Members: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 900
    Height = 380
    Align = alClient
    DataSetDef = AccSetBrfLedgerDD_DM.dsd_AccInf
    Columns = <
      item
        _FieldName = 'acc_Code'
      end
      item
        _FieldName = 'acc_Name'
      end
      item
        _FieldName = 'tr_RemDebST'
      end
      item
        _FieldName = 'tr_RemCreST'
      end
      item
        _FieldName = 'tr_SumRemDeb'
      end
      item
        _FieldName = 'tr_SumRemCre'
      end>
  end
end
)";
