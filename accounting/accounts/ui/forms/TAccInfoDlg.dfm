inherited BaseInfoDlg: TAccInfoDlg
  Caption = 'خلاصه اطلاعات حساب'
  ClientHeight = 420
  inherited pc_Info: TPageControl
    Height = 366
    inherited ts_Tree: TTabSheet
      inherited lbl_Caption1: TLabel
        Caption = 'كد و نام حساب:'
      end
    end
    inherited ts_Sets: TTabSheet
      inherited lbl_SetsCaption: TLabel
        Caption = 'حساب در مجموعههاي زير بكار رفته است'
      end
      inherited lbl_DelFromSets: TLabel
        Caption = 'براي حذف يكباره حساب از تمام مجموعهها تكمه مقابل را فشار دهيد  --->'
      end
      inherited btn_DelFromSets: TBitBtn
        Hint = 'حذف يكباره حساب از تمام مجموعهها'
        Caption = 'حذف از مجموعهها'
        ShowHint = True
        OnClick = btn_DelFromSetsClick
      end
    end
    inherited ts_OtherUsage: TTabSheet
      inherited lbl_OtherCaption: TLabel
        Caption = 'حساب در موارد زير بكار رفته است'
      end
    end
  end
  inherited btn_Close: TBitBtn
    Top = 384
  end
end
