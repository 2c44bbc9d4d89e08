inherited BaseInfoDlg: TDetInfoDlg
  Caption = 'خلاصه اطلاعات تفصيلي'
  ClientHeight = 420
  inherited pc_Info: TPageControl
    Height = 366
    inherited ts_Tree: TTabSheet
      inherited lbl_Caption1: TLabel
        Caption = 'كد و نام تفصيلي:'
      end
      object lbl_Caption7: TLabel
        Left = 300
        Top = 180
        Width = 130
        Height = 16
        Caption = 'برگههای هزینه:'
      end
      object lbl_CostArtCount: TLabel
        Left = 8
        Top = 180
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption8: TLabel
        Left = 300
        Top = 208
        Width = 130
        Height = 16
        Caption = 'قراردادهای خرید (هزینه):'
      end
      object lbl_CostContractCount: TLabel
        Left = 8
        Top = 208
        Width = 286
        Height = 16
        AutoSize = False
      end
    end
    inherited ts_Sets: TTabSheet
      inherited lbl_SetsCaption: TLabel
        Caption = 'تفصيلي در مجموعههاي زير بكار رفته است'
      end
      inherited lbl_DelFromSets: TLabel
        Caption = 'براي حذف يكباره تفصيلي از تمام مجموعهها تكمه مقابل را فشار دهيد  --->'
      end
      inherited btn_DelFromSets: TBitBtn
        Hint = 'حذف يكباره تفصيلي از تمام مجموعهها'
        Caption = 'حذف از مجموعهها'
        ShowHint = True
        OnClick = btn_DelFromSetsClick
      end
    end
    inherited ts_OtherUsage: TTabSheet
      inherited lbl_OtherCaption: TLabel
        Caption = 'تفصيلي  در موارد زير بكار رفته است'
      end
    end
  end
  inherited btn_Close: TBitBtn
    Top = 384
  end
end
