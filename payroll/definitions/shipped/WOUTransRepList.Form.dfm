object ZfdForm1: TZfdForm
  Caption = 'گزارش رخدادهاي واحد سازماني'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
