object InvTransDescRulesDD_DM: TInvTransDescRulesDD_DM
  object dsd_InvTransDescRules: TDataSetDef
    Desc = 'قوانين شرح رخدادهاي انبار'
    DSName = 'InvTransDescRulesDS'
    TableName = '_InvTransDescRules'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'itdr_Order'
        ProviderFlags = []
      end
      item
        Desc = 'كليد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itdr_Key'
        ReadOnly = True
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
        UsageCtrl = ducNone
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itdr_Code'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itdr_Name'
        AlwaysUsed = True
        Required = True
      end
      item
        Desc = 'نام ديگر (لاتين)'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itdr_OName'
      end
      item
        Desc = 'انواع رخداد'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'itdr_TransKinds'
        AlwaysUsed = True
        Required = True
        PickList.Strings = (
          'انواع ورود'
          'انواع خروج'
          'برگشت ورود دوره جاري'
          'برگشت خروج دوره جاري'
          'برگشت ورود دوره قبل'
          'برگشت خروج دوره قبل'
          'نقل و انتقال'
          'طرف نقل و انتقال'
          'اصلاح بها'
          'تبديل بهاي برآوردي به واقعي'
          'تاثيرات اصلاح بها بر ساير رخدادها'
          'تاثيرات برگشت دوره جاري بر ساير رخدادها'
          'تعديل ورود'
          'تعديل خروج'
          'تاثيرات تعديل بر ساير رخدادها'
          'انحراف خريد'
          'انحراف نرخ مصرف'
          'برگشت معلق خريد')
        ValueList.Strings = (
          '0'
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16'
          '17')
        EditStyle = desCheckList
      end
      item
        Desc = 'شرح رخداد'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'itdr_TransDesc'
        AlwaysUsed = True
        Required = True
        EditStyle = desEllipsis
        EllipsisHint = 'تعيين شرح'
        OnEditBtnClick = itdr_TransDescEditBtnClick
      end>
    OrderByClause = 'itdr_Code'
  end
  object dd_InvTransDescRules: TDataDef
    Desc = 'قوانين شرح رخدادهاي انبار'
    DescZfd = 'قوانين شرح رخدادهاي انبار'
    DescZpd = 'قوانين شرح رخدادهاي انبار'
    _DataSetDef = dsd_InvTransDescRules
    DDId = 196
  end
end
