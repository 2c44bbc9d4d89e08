object ZfdForm1: TZfdForm
  Caption = 'کاربرگ محاسبه معوقه'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
