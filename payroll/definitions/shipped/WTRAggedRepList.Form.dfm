object ZfdForm1: TZfdForm
  Caption = 'گزارش سرجمع از رخدادها'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
