object ZfdForm1: TZfdForm
  Caption = 'فیلدهای مشخصات پایه پرسنلی'
  ClientWidth = 560
  ClientHeight = 560
  XMLData = '<ZFD/>'
end
