object ZfdForm1: TZfdForm
  Caption = 'مرور اسناد دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
