object EmailDD_DM: TEmailDD_DM
  object dsd_EmailList: TDataSetDef
    Desc = 'مشخصات Email'
    DSName = 'EmailDS'
    Fields = <
      item
        Desc = 'رديف'
        DataType = dftInteger
        Kind = dfkOrder
        FieldName = 'el_Order'
        ProviderFlags = []
      end
      item
        Desc = 'گيرنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_Id'
        AlwaysUsed = True
      end
      item
        Desc = 'نشانی الکترونیکی گيرنده'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_To'
        AlwaysUsed = True
      end
      item
        Desc = 'موضوع Email'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_Subject'
        AlwaysUsed = True
      end
      item
        Desc = 'متن Email'
        DataType = dftMemo
        Kind = dfkData
        FieldName = 'el_BodyText'
        AlwaysUsed = True
      end
      item
        Desc = 'نام فايل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_FileName'
        AlwaysUsed = True
      end
      item
        Desc = 'فايل Pdf'
        DataType = dftBlob
        Kind = dfkData
        FieldName = 'el_Pdf'
        AlwaysUsed = True
      end
      item
        Desc = 'اندازه فايل'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_PdfSize'
        AlwaysUsed = True
      end
      item
        Desc = 'وضعيت'
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'el_Status'
        AlwaysUsed = True
        EditStyle = desPickListOnly
        PickList.Strings = (
          'جديد'
          'ارسال شده'
          'خطا')
        ValueList.Strings = (
          '1'
          '2'
          '3')
      end
      item
        Desc = 'آخرين پيغام خطا'
        DataType = dftWideString
        Size = 255
        Kind = dfkData
        FieldName = 'el_ErrorMsg'
        AlwaysUsed = True
      end
      item
        Desc = 'در حال ارسال'
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'el_Sending'
        AlwaysUsed = True
        BoolDisplayVals = 'در حال ارسال;'
      end>
  end
  object dd_EmailList: TDataDef
    Desc = 'فهرست Email ها'
    _DataSetDef = dsd_EmailList
    DDId = 17
  end
end
