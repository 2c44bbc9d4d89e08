object ZfdForm1: TZfdForm
  Caption = 'فیلدها و متغیرهای یک برنامه'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
