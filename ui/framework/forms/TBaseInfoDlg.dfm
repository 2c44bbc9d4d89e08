object BaseInfoDlg: TBaseInfoDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'خلاصه اطلاعات'
  ClientHeight = 360
  ClientWidth = 460
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  object pc_Info: TPageControl
    Left = 8
    Top = 8
    Width = 444
    Height = 306
    ActivePage = ts_Tree
    TabOrder = 0
    object ts_Tree: TTabSheet
      Caption = 'مشخصات اصلي'
      object lbl_Caption1: TLabel
        Left = 300
        Top = 12
        Width = 130
        Height = 16
        Caption = 'كد و نام '
      end
      object lbl_Code_Name: TLabel
        Left = 8
        Top = 12
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption2: TLabel
        Left = 300
        Top = 40
        Width = 130
        Height = 16
        Caption = 'موقعيت در درخت:'
      end
      object lbl_TreeState: TLabel
        Left = 8
        Top = 40
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption3: TLabel
        Left = 300
        Top = 68
        Width = 130
        Height = 16
        Caption = 'بخش (شعبه):'
      end
      object lbl_Dept: TLabel
        Left = 8
        Top = 68
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption4: TLabel
        Left = 300
        Top = 96
        Width = 130
        Height = 16
        Caption = 'تعداد رخدادهاي مالي:'
      end
      object lbl_TransCount: TLabel
        Left = 8
        Top = 96
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption5: TLabel
        Left = 300
        Top = 124
        Width = 130
        Height = 16
        Caption = 'تعداد سطرهای هزینه:'
      end
      object lbl_CostTransCount: TLabel
        Left = 8
        Top = 124
        Width = 286
        Height = 16
        AutoSize = False
      end
      object lbl_Caption6: TLabel
        Left = 300
        Top = 152
        Width = 130
        Height = 16
        Caption = 'طرف حسابهای هزینه:'
      end
      object lbl_CostOppCount: TLabel
        Left = 8
        Top = 152
        Width = 286
        Height = 16
        AutoSize = False
      end
    end
    object ts_AllInf: TTabSheet
      Caption = 'مشخصات کامل'
    end
    object ts_Sets: TTabSheet
      Caption = 'كاربرد در مجموعهها'
      object lbl_SetsCaption: TLabel
        Left = 8
        Top = 8
        Width = 420
        Height = 16
        Caption = 'در مجموعههاي زير بكار رفته است'
      end
      object lb_Sets: TListBox
        Left = 8
        Top = 28
        Width = 420
        Height = 190
        TabOrder = 0
      end
      object lbl_DelFromSets: TLabel
        Left = 120
        Top = 236
        Width = 308
        Height = 16
        Caption = 'براي حذف يكباره ... از تمام مجموعهها تكمه مقابل را فشار دهيد  --->'
      end
      object btn_DelFromSets: TBitBtn
        Left = 8
        Top = 230
        Width = 106
        Height = 28
        Caption = 'حذف يكباره ... از تمام مجموعهها'
        TabOrder = 1
      end
    end
    object ts_OtherUsage: TTabSheet
      Caption = 'ساير موارد كاربرد'
      object lbl_OtherCaption: TLabel
        Left = 8
        Top = 8
        Width = 420
        Height = 16
        Caption = ' در موارد زير بكار رفته است'
      end
      object trv_OtherUsage: TTreeView
        Left = 8
        Top = 28
        Width = 420
        Height = 236
        ReadOnly = True
        TabOrder = 0
      end
    end
  end
  object btn_Close: TBitBtn
    Left = 356
    Top = 324
    Width = 96
    Height = 28
    Cancel = True
    Caption = 'خروج'
    ModalResult = 2
    TabOrder = 1
  end
end
