inherited TransSrchDD_DM: TTransSrchDD_DM
  inherited dd_TransList: TDataDef
    Desc = 'گزارش جستجو در شرح اسناد'
    DescZfd = 'گزارش جستجو در شرح اسناد'
    DescZpd = 'گزارش جستجو در شرح اسناد'
    DDId = 112
    VirtualFields = <
      item
        Desc = 'عبارت جستجو در شرح عمليات'
        ContentId = 11
        DataType = dftWideString
      end
      item
        Desc = 'محدوده مبلغ'
        ContentId = 12
        DataType = dftWideString
      end
      item
        Desc = 'انواع مبالغ'
        ContentId = 13
        DataType = dftWideString
      end
      item
        Desc = 'الگوي كد حساب'
        ContentId = 14
        DataType = dftCode
      end
      item
        Desc = 'محدوده عمليات مالي گزارش'
        ContentId = 101
        DataType = dftWideString
      end
      item
        Desc = 'تاریخ شروع محدوده عملیات'
        ContentId = 135
        DataType = dftDateTime
      end
      item
        Desc = 'تاریخ خاتمه محدوده عملیات'
        ContentId = 136
        DataType = dftDateTime
      end
      item
        Desc = 'انواع اسناد گزارش'
        ContentId = 102
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت اسناد گزارش'
        ContentId = 103
        DataType = dftWideString
      end
      item
        Desc = 'بخش (شعبه) اسناد گزارش'
        ContentId = 104
        DataType = dftWideString
        Tag = 1367
      end
      item
        Desc = 'شرايط اسناد و رخدادهاي مالي'
        ContentId = 105
        DataType = dftWideString
      end
      item
        Desc = 'ترتيب سطرهاي گزارش'
        ContentId = 106
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت رخدادهاي سرجمع'
        ContentId = 107
        DataType = dftWideString
      end
      item
        Desc = 'وضعيت نرمافزارها'
        ContentId = 108
        DataType = dftWideString
      end
      item
        Desc = 'خلاصه وضعيت نرمافزارها'
        ContentId = 109
        DataType = dftWideString
      end
      item
        Desc = 'بررسي درستي اسناد'
        ContentId = 120
        DataType = dftWideString
      end>
  end
end
