object InstancesDD_DM: TInstancesDD_DM
  OldCreateOrder = False
  Left = 200
  Top = 120
  Height = 200
  Width = 300
  object dd_Instances: TDataDef
    Desc = 'Instances'
    _DataSetDef = dsd_Instances
  end
  object dsd_Instances: TDataSetDef
    DSName = 'InstancesDS'
    TableName = '_orva_Instances'
    JoinTables = <
      item
        TableName = '_orva_Classes'
        JoinExp = 'cls_Key = ins_ClassKey'
      end>
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ins_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ins_ClassKey'
        Required = True
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'ins_ParentKey'
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'شناسه سازنده'
        FieldName = 'ins_OrvaId'
        AlwaysUsed = True
        Searchability = dsNever
      end
      item
        Desc = #1606#1575#1605
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ins_Name'
        Required = True
        AlwaysUsed = True
      end
      item
        Desc = #1606#1575#1605' '#1583#1740#1711#1585' ('#1604#1575#1578#1740#1606')'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'ins_OName'
      end
      item
        DataType = dftMemo
        Kind = dfkData
        Desc = 'تعريف'
        FieldName = 'ins_Dfm'
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'ترتيب'
        FieldName = 'ins_Order'
        Required = True
        AlwaysUsed = True
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'ins_DisplayOrder'
        ProviderFlags = []
        AlwaysUsed = True
        Searchability = dsNever
      end
      item
        DataType = dftInteger
        Kind = dfkData
        Desc = 'اطلاعات كاربر'
        FieldName = 'ins_UserData'
        AlwaysUsed = True
        Searchability = dsNever
      end
      item
        DataType = dftString
        Size = 60
        Kind = dfkData
        Desc = 'نام كلاس'
        FieldName = 'cls_Name'
        JoinTableName = '_orva_Classes'
        ProviderFlags = []
        AlwaysUsed = True
        Searchability = dsNever
      end>
  end
end
