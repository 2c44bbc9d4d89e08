object ZfdForm1: TZfdForm
  Caption = 'فیلدهای اطلاعات متغیر ماهانه'
  ClientWidth = 560
  ClientHeight = 560
  XMLData = '<ZFD/>'
end
