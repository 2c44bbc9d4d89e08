object ZfdForm1: TZfdForm
  Caption = 'فیلدهای مشخصات پایه پرسنلی'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
