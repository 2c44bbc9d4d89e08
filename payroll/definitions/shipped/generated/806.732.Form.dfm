object ZfdForm1: TZfdForm
  Caption = 'فیلدهای اطلاعات متغیر ماهانه'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
